// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoCommand.h"

#include "Element.h"
#include "LoadPhoto.h"
#include "ReadPhoto.h"
#include "ResultLine.h"
#include "SchemeReading.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace {

// The first resistor scheme and its first package: a photo says nothing of the window's choice.
constexpr int kScheme = 0;
constexpr int kBody = 0;

QString Translated(const char* text)
{
    return QCoreApplication::translate("main", text);
}

// The candidate's result as Ctrl+C copies it, with the ring count the marking has: the rings
// that take part are those the window would show at that count.
QString CandidateLine(const TCandidate& candidate)
{
    TElement& scheme = *(*ElemList)[candidate.Scheme];
    const TSchemeStateGuard guard(scheme);
    scheme.OnRings(candidate.Scheme, quint8(candidate.Marking.RingCount));
    return ResultLine(scheme, candidate.Marking.Sel, candidate.Text);
}

} // namespace

std::optional<QLineF> ParseLineOption(QStringView text)
{
    const QList<QStringView> parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    double numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // The command line's numbers are the same in every language, as in any other program.
        numbers[i] = QLocale::c().toDouble(parts[i].trimmed(), &ok);
        if (!ok || !std::isfinite(numbers[i]))
            return std::nullopt;
    }
    const QLineF line(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (line.p1() == line.p2())
        return std::nullopt;
    return line;
}

TPhotoCommandOutput ReadPhotoCommand(const QString& path, const std::optional<QLineF>& line)
{
    TPhotoCommandOutput out;
    const TLoadedPhoto photo = LoadPhoto(path);
    if (!photo.Error.isEmpty()) {
        out.Error = path + QStringLiteral(": ") + photo.Error;
        return out;
    }

    std::optional<QLineF> along;
    if (line) {
        const QRectF whole(QPointF(0, 0), QSizeF(photo.FullSize));
        // Inclusive of the far edges, which a point at the last pixel's outer side lies on.
        const auto inside = [&whole](QPointF p) {
            return p.x() >= 0 && p.y() >= 0 && p.x() <= whole.width() && p.y() <= whole.height();
        };
        if (!inside(line->p1()) || !inside(line->p2())) {
            out.Error = Translated(
                QT_TRANSLATE_NOOP("main", "--line выходит за пределы фотографии (%1 × %2)"))
                            .arg(photo.FullSize.width())
                            .arg(photo.FullSize.height());
            return out;
        }
        // The photo may have been scaled down while loading; the line is in its own pixels.
        const double sx = double(photo.Image.width()) / photo.FullSize.width();
        const double sy = double(photo.Image.height()) / photo.FullSize.height();
        along = QLineF(line->x1() * sx, line->y1() * sy, line->x2() * sx, line->y2() * sy);
    }

    const TPhotoResult result = ReadPhoto(photo.Image, along, kScheme, kBody);
    if (result.Candidates.empty()) {
        out.Status = kPhotoNothingFound;
        out.Error = result.Problem.isEmpty()
            ? Translated(QT_TRANSLATE_NOOP("main", "На фотографии не найден компонент"))
            : result.Problem;
        return out;
    }
    const TCandidate& best = result.Candidates.front();
    QStringList words;
    for (const quint8 colour : best.Colours)
        words << QString(EnglishColourName(colour));
    out.Lines << words.join(u' ');
    for (const TCandidate& candidate : result.Candidates)
        out.Lines << CandidateLine(candidate);
    out.Status = kPhotoRead;
    return out;
}
