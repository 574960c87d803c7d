// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A browser page gives a program no file paths and no folders to browse: a photo comes from the
// browser's own file picker, or as a file dropped on the page, as the file's bytes (web/photo.js).
// Either opens in the main window's photo view. Only in the web build.

// Opens the browser's file picker for a photo. A browser opens it only while the page handles
// the user's key or click, which is when the window's commands run.
void PickBrowserPhoto();
