// SPDX-License-Identifier: GPL-3.0-or-later
// Writes images as premultiplied ARGB pixels into a C++ source, so that the program draws them
// without decoding a PNG at start (see ui/BuiltPixels.h).
//   colormark_pixels OUT.cpp FUNCTION [--keep-source] IMAGE...
// FUNCTION returns the images in the order given; with --keep-source each keeps its file's
// bytes too. An IMAGE may be one of Qt's own resources (":/qt-project.org/...").
#include <QFile>
#include <QImage>
#include <QString>
#include <QStyleFactory>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    const bool keepSource = argc > 3 && qstrcmp(argv[3], "--keep-source") == 0;
    const int first = keepSource ? 4 : 3;
    if (argc <= first) {
        std::fprintf(stderr, "usage: colormark_pixels OUT.cpp FUNCTION [--keep-source] IMAGE...\n");
        return 2;
    }
    // The pictures Qt's styles draw from are resources of Qt Widgets; asking for its styles keeps
    // the library, and so those resources, in this program.
    if (QStyleFactory::keys().isEmpty())
        return 1;

    const QString function = QString::fromLocal8Bit(argv[2]);
    QString text;
    QTextStream out(&text);
    out << "// Made by colormark_pixels while the program was built.\n"
           "#include \"BuiltPixels.h\"\n\nnamespace {\n";
    QStringList images;
    for (int i = first; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const QImage image
            = QImage::fromData(bytes, "png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "colormark_pixels: %s is not a PNG\n", argv[i]);
            return 1;
        }
        const int n = i - first;
        out << "\n// " << file.fileName() << "\nconstexpr quint32 kPixels" << n << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int k = y * image.width() + x;
                out << ((k % 8) == 0 ? "\n    " : " ") << "0x"
                    << QString::number(line[x], 16).rightJustified(8, QLatin1Char('0')) << ',';
            }
        }
        out << "\n};\n";
        QString source = QStringLiteral("{}");
        if (keepSource) {
            // A string of octal escapes: a constant a byte view can be made of at compile time.
            out << "constexpr char kSource" << n << "[] =";
            for (qsizetype k = 0; k < bytes.size(); ++k) {
                if (k % 24 == 0)
                    out << (k > 0 ? "\"" : "") << "\n    \"";
                out << '\\' << QString::number(uchar(bytes[k]), 8).rightJustified(3, u'0');
            }
            out << "\";\n";
            source = QStringLiteral("QByteArrayView(kSource%1, sizeof kSource%1 - 1)").arg(n);
        }
        images << QStringLiteral("{%1, %2, kPixels%3, %4}")
                      .arg(image.width())
                      .arg(image.height())
                      .arg(n)
                      .arg(source);
    }
    out << "\n} // namespace\n\nstd::span<const BuiltPixels> " << function
        << "()\n{\n    static constexpr BuiltPixels kImages[] = {\n        "
        << images.join(QStringLiteral(",\n        ")) << "};\n    return kImages;\n}\n";
    out.flush();

    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "colormark_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
