// Writes the program icon's title-bar sizes as premultiplied ARGB pixels into a C++ source, so
// that the program shows its icon without decoding a PNG at start (see ui/IconPixels.h).
//   colormark_icon_pixels OUT.cpp PNG...    the PNGs smallest first, each square
#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>

// Turns the PNGs named on the command line into one C++ source with a pixel array per picture and
// a function returning them all, in argument order. The whole text is built in memory first, so a
// bad picture ends the run before the output file is opened. It returns 2 for missing arguments
// and 1 for a picture or write failure.
int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: colormark_icon_pixels OUT.cpp PNG...\n");
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "// Made by colormark_icon_pixels from the icon's PNGs when the program is built.\n"
           "#include \"IconPixels.h\"\n\nnamespace {\n";
    QStringList sizes;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QImage image
            = QImage(path, "png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A file that fails to load stays a null image through the conversion, so this one check
        // covers both cases.
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "colormark_icon_pixels: %s is not a square PNG\n", argv[i]);
            return 1;
        }
        const int side = image.width();
        // The side length names the array, so each size may be given only once.
        out << "\nconstexpr quint32 kPixels" << side << "[] = {";
        for (int y = 0; y < side; ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < side; ++x) {
                // Padding to eight digits keeps leading zeros, so a clear pixel reads 0x00000000.
                out << ((x % 8) == 0 ? "\n    " : " ") << "0x"
                    << QString::number(line[x], 16).rightJustified(8, QLatin1Char('0')) << ',';
            }
        }
        out << "\n};\n";
        sizes << QStringLiteral("{%1, kPixels%1}").arg(side);
    }
    out << "\n} // namespace\n\nstd::span<const IconPixels> ProgramIconPixels()\n{\n"
           "    static constexpr IconPixels kSizes[] = {"
        << sizes.join(QStringLiteral(", ")) << "};\n    return kSizes;\n}\n";
    // Pushes anything the stream still buffers into `text` before it is read.
    out.flush();

    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "colormark_icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
