// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LoadPhoto.h"

#include <QString>
#include <optional>

class QDragEnterEvent;
class QDropEvent;
class QMimeData;

// The ways a photo comes in besides the file dialog: a file or an image dropped on a window, an
// image pasted. What they carry is told apart here, once for every window that takes them.

// A file name that says it is a photo the program reads (by its suffix, in any case).
bool IsPhotoFileName(const QString& name);
// The file dialog's filter: the photos the program reads, then every file.
QString PhotoFileFilter();

// Whether `mime` carries a photo: an image, an image file's bytes, or a local photo file.
bool HasPhoto(const QMimeData& mime);
// The photo `mime` carries, loaded (with the reason when it cannot be); none when it carries
// none. A file is preferred to a decoded image: only the file keeps the photo's orientation.
std::optional<TLoadedPhoto> LoadMimePhoto(const QMimeData& mime);

// What a window that takes dropped photos does with a drag over it and a drop: accepts a drag
// that carries a photo; loads the photo dropped, accepting the drop, or gives none.
void AcceptPhotoDrag(QDragEnterEvent* event);
std::optional<TLoadedPhoto> TakeDroppedPhoto(QDropEvent* event);
