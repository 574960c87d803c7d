// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A browser page gives a program no file paths and no folders to browse: a photo comes from the
// browser's own file picker, or as a file dropped on the page, as the file's bytes (web/photo.js).
// Either opens in the main window's photo view. Only in the web build.

// Opens the browser's file picker for a photo. A browser opens it only while the page handles
// the user's key or click, which is when the window's commands run.
void PickBrowserPhoto();

// The page's screen is just the window's size, where the photo view could only cover the window
// (and a click on the window, which raises it, would hide the view). Makes room below the window
// for `view`, a photo view not yet shown, and places it there; the window keeps its size and the
// room goes when the view does. False when the page has not room enough: the view then opens
// where it would have.
bool PlaceBrowserPhotoView(QWidget& view);
