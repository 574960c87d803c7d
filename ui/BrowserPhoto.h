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
// (and a click on the window, which raises it, would hide the view). Places `view`, a photo view
// not yet shown: below the window where the page can grow by room enough for it, the window
// keeping its place and size; else over the window, on the whole screen the page can give, as on
// a page the window already fills. The view stays on the screen as the page resizes it, and the
// page and the window are put back once the view has gone, the window taking the keyboard again.
void PlaceBrowserPhotoView(QWidget& view);
