// SPDX-License-Identifier: GPL-3.0-or-later
// How well the photo reading reads real photos of 4-band resistors: each photo of a folder read
// as the window reads it (the first resistor scheme, no line drawn), its best markings against
// the value listed for it in the folder's values.csv ("index,ohms"; photo NNNN.jpg).
//   bench_photo_accuracy [folder]    (default: the folder $COLORMARK_PHOTOS names)
// Prints, per photo, the value read and the time, then the share of photos read right and a
// table of what each true colour was read as. Times are the processor time this thread used, which
// other work on the machine does not stretch: loading (JPEG decoding), the image stages, and the
// joint decode.
#include "Element.h"
#include "JointDecode.h"
#include "LoadPhoto.h"
#include "ReadBands.h"
#include "ReadPhoto.h"
#include "RingCol.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <vector>

namespace {

double ThreadMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The digit a colour stands for (black 0 to white 9), or -1.
int DigitOf(quint8 colour)
{
    return colour >= pcBlack && colour <= pcWhite ? colour - pcBlack : -1;
}

// The power of ten a multiplier colour stands for.
std::optional<int> PowerOf(quint8 colour)
{
    if (colour == pcSilver)
        return -2;
    if (colour == pcGold)
        return -1;
    if (const int d = DigitOf(colour); d >= 0)
        return d;
    return std::nullopt;
}

// The value of a resistor marking read in order: two digits and a multiplier with three or four
// bands, three digits and a multiplier with five or six.
std::optional<double> ValueOf(const std::vector<quint8>& colours)
{
    const size_t digits = colours.size() >= 5 ? 3 : 2;
    if (colours.size() < digits + 1)
        return std::nullopt;
    double value = 0;
    for (size_t i = 0; i < digits; ++i) {
        const int d = DigitOf(colours[i]);
        if (d < 0)
            return std::nullopt;
        value = 10 * value + d;
    }
    const std::optional<int> power = PowerOf(colours[digits]);
    if (!power)
        return std::nullopt;
    return value * std::pow(10.0, *power);
}

bool Same(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b));
}

// The 4-band marking of a value of two significant digits, tolerance gold: what the photos
// show (their tolerance is not listed, but was gold on every photo looked at).
std::optional<std::array<quint8, 4>> MarkingOf(double ohms)
{
    for (int power = -2; power <= 9; ++power) {
        const double digits = ohms / std::pow(10.0, power);
        const double whole = std::round(digits);
        if (whole >= 10 && whole <= 99 && Same(digits, whole)) {
            const int n = static_cast<int>(whole);
            const auto multiplier = static_cast<quint8>(power == -2 ? pcSilver
                    : power == -1                                   ? pcGold
                                                                    : pcBlack + power);
            return std::array<quint8, 4> {static_cast<quint8>(pcBlack + n / 10),
                static_cast<quint8>(pcBlack + n % 10), multiplier, pcGold};
        }
    }
    return std::nullopt;
}

QString Names(const std::vector<quint8>& colours)
{
    QStringList names;
    for (const quint8 c : colours)
        names << EnglishColourName(c).toString();
    return names.join(QLatin1Char(' '));
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BuildElemList();
    // Real photos carry their owners' rights: they are named from outside, never kept here.
    const QString folder
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("COLORMARK_PHOTOS");
    QFile list(QDir(folder).filePath(QStringLiteral("values.csv")));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "No values.csv in %s\n", qPrintable(folder));
        return 1;
    }
    std::map<int, double> values;
    while (!list.atEnd()) {
        const QStringList fields = QString::fromUtf8(list.readLine()).trimmed().split(u',');
        bool indexOk = false, valueOk = false;
        const int index = fields.value(0).toInt(&indexOk);
        const double ohms = fields.value(1).toDouble(&valueOk);
        if (fields.size() == 2 && indexOk && valueOk)
            values[index] = ohms;
    }

    int photos = 0, valueRight = 0, inThree = 0, exact = 0, unread = 0;
    std::vector<double> times, loadTimes, stageTimes, decodeTimes;
    // confusion[true colour][colour read], by the best marking's bands in its reading order
    std::array<std::array<int, kPaletteSize + 1>, kPaletteSize + 1> confusion {};
    for (const auto& [index, ohms] : values) {
        const QString path
            = QDir(folder).filePath(QStringLiteral("%1.jpg").arg(index, 4, 10, QLatin1Char('0')));
        const double t0 = ThreadMs();
        const TLoadedPhoto loaded = LoadPhoto(path);
        if (loaded.Image.isNull())
            continue;
        ++photos;
        const double t1 = ThreadMs();
        // The stages and the decode timed apart; ReadPhoto is no more than the two in a row.
        TPhotoResult result;
        result.Reading = ReadBands(loaded.Image);
        const double t2 = ThreadMs();
        if (result.Reading.Problem.isEmpty())
            result.Candidates = DecodeBands(0, 0, result.Reading.Bands);
        const double t3 = ThreadMs();
        if (result.Candidates.empty())
            result.Problem = result.Reading.Problem.isEmpty() ? QStringLiteral("no marking")
                                                              : result.Reading.Problem;
        const double ms = t3 - t0;
        times.push_back(ms);
        loadTimes.push_back(t1 - t0);
        stageTimes.push_back(t2 - t1);
        decodeTimes.push_back(t3 - t2);

        const std::optional<std::array<quint8, 4>> truth = MarkingOf(ohms);
        bool right = false, near = false, isExact = false;
        for (size_t i = 0; i < result.Candidates.size() && i < 3; ++i) {
            const std::optional<double> v = ValueOf(result.Candidates[i].Colours);
            if (v && Same(*v, ohms)) {
                near = true;
                if (i == 0) {
                    right = true;
                    isExact = result.Candidates[0].Colours.size() == 4
                        && result.Candidates[0].Colours[3] == pcGold;
                }
            }
        }
        valueRight += right;
        inThree += near;
        exact += isExact;
        if (result.Candidates.empty())
            ++unread;
        else if (truth && result.Candidates[0].Colours.size() == 4)
            for (size_t k = 0; k < 4; ++k)
                ++confusion[(*truth)[k]][result.Candidates[0].Colours[k]];
        std::printf("%4d %10g  %-5s %-32s %6.1f ms %s\n", index, ohms,
            isExact     ? "exact"
                : right ? "value"
                : near  ? "top3"
                        : "-",
            result.Candidates.empty() ? qPrintable(result.Problem)
                                      : qPrintable(Names(result.Candidates[0].Colours)),
            ms,
            truth ? qPrintable(QStringLiteral("(%1)").arg(Names({truth->begin(), truth->end()})))
                  : "");
    }
    if (photos == 0) {
        std::fprintf(stderr, "No photos read in %s\n", qPrintable(folder));
        return 1;
    }
    const auto share = [photos](int n) { return 100.0 * n / photos; };
    std::printf(
        "\nphotos %d   exact %.1f %%   value %.1f %%   value in top 3 %.1f %%   unread %d\n",
        photos, share(exact), share(valueRight), share(inThree), unread);
    const auto most
        = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    std::printf("processor time per photo, median / max (ms): all %.1f / %.1f = loading %.1f / "
                "%.1f + image stages %.1f / %.1f + joint decode %.1f / %.1f\n",
        Median(times), most(times), Median(loadTimes), most(loadTimes), Median(stageTimes),
        most(stageTimes), Median(decodeTimes), most(decodeTimes));
    std::printf("\ntrue colour -> read as (best marking, 4 bands, in its reading order)\n");
    for (const quint8 t : kBandColours) {
        int total = 0;
        for (const quint8 r : kBandColours)
            total += confusion[t][r];
        if (total == 0)
            continue;
        std::printf("%-7s %4d:", qPrintable(EnglishColourName(t).toString()), total);
        for (const quint8 r : kBandColours)
            if (confusion[t][r] > 0)
                std::printf(" %s %d", qPrintable(EnglishColourName(r).toString()), confusion[t][r]);
        std::printf("\n");
    }

    // A phone's 12-megapixel JPEG: the first photo enlarged to 4000×3000 and compressed as a
    // camera does, in memory only, then loaded (scaled down while decoding) and read.
    QImage first(QDir(folder).filePath(
        QStringLiteral("%1.jpg").arg(values.begin()->first, 4, 10, QLatin1Char('0'))));
    if (!first.isNull()) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        if (writer.write(
                first.scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))) {
            std::vector<double> big;
            for (int run = 0; run < 5; ++run) {
                const double t0 = ThreadMs();
                const TLoadedPhoto loaded = LoadPhotoData(jpeg);
                const TPhotoResult result = ReadPhoto(loaded.Image, std::nullopt, 0, 0);
                big.push_back(ThreadMs() - t0);
                if (result.Candidates.empty())
                    std::printf("12-megapixel JPEG not read: %s\n", qPrintable(result.Problem));
            }
            std::printf("\n12-megapixel JPEG (%lld KB), loaded and read: median %.1f ms of "
                        "processor time\n",
                static_cast<long long>(jpeg.size() / 1024), Median(big));
        }
    }
    return 0;
}
