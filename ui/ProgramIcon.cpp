#include "ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>

QIcon ProgramIcon()
{
    QIcon icon;
    // Title-bar sizes only: the larger ones are installed for the desktop's icon theme.
    for (const int size : {16, 32, 48, 64}) {
        // Naming the format and turning detection off keeps Qt from loading every image
        // format plugin (and libjpeg) to ask whether one of them reads PNG better.
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
