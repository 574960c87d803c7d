// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the package pictures into a folder, or checks that a folder holds exactly what it draws.
//   colormark_draw DIR          write DIR/<NAME>.bmp for every picture
//   colormark_draw --check DIR  exit 1 if any DIR/<NAME>.bmp differs from the drawing, or DIR
//                               holds a bitmap that is none of the pictures
//   colormark_draw --png DIR    write DIR/<NAME>.png, for looking at them
#include "Canvas.h"
#include "Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    const bool check = args.value(0) == QLatin1String("--check");
    const bool png = args.value(0) == QLatin1String("--png");
    if (check || png)
        args.removeFirst();
    if (args.size() != 1) {
        err << "usage: colormark_draw [--check | --png] DIR\n";
        return 2;
    }
    const QDir dir(args.first());
    if (!check && !dir.mkpath(QStringLiteral(".")))
        return 2;

    int failures = 0;
    QStringList drawn;
    for (const PictureDef& picture : AllPictures()) {
        const QString name = QString::fromLatin1(picture.name);
        drawn << name + QStringLiteral(".bmp");
        const QImage image = picture.draw();
        if (png) {
            image.save(dir.filePath(name + QStringLiteral(".png")));
            continue;
        }
        const QByteArray bytes = EncodeBmp(image);
        QFile file(dir.filePath(name + QStringLiteral(".bmp")));
        if (check) {
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes) {
                err << name << ".bmp differs from what the drawing program draws\n";
                ++failures;
            }
        } else if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            err << "cannot write " << file.fileName() << '\n';
            ++failures;
        }
    }
    // The build compiles in the bitmaps the picture list names; one that is not drawn here would
    // go unchecked.
    if (check) {
        for (const QString& file : dir.entryList({QStringLiteral("*.bmp")}, QDir::Files)) {
            if (!drawn.contains(file)) {
                err << file << " is not drawn by the drawing program\n";
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
