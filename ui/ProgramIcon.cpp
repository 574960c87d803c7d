// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include "BuiltPixels.h"

#include <QPixmap>

QIcon ProgramIcon()
{
    QIcon icon;
    // Title-bar sizes only: the larger ones are installed for the desktop's icon theme. Their
    // pixels are compiled in, so no PNG is decoded at start.
    for (const BuiltPixels& size : ProgramIconPixels()) {
        const QImage image(reinterpret_cast<const uchar*>(size.pixels), size.width, size.height,
            QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
