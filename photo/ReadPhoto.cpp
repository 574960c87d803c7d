// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadPhoto.h"

#include "ReadBands.h"

#include <QCoreApplication>

TPhotoResult ReadPhoto(
    const QImage& photo, const std::optional<QLineF>& line, int scheme, int body, int count)
{
    TPhotoResult result;
    result.Reading = line ? ReadBandsAlong(photo, *line) : ReadBands(photo);
    if (!result.Reading.Problem.isEmpty()) {
        result.Problem = result.Reading.Problem;
        return result;
    }
    result.Candidates = DecodeBands(PhotoScheme(scheme), body, result.Reading.Bands, count);
    if (result.Candidates.empty())
        result.Problem = QCoreApplication::translate(
            "Photo", "Полосы на корпусе не складываются в маркировку");
    return result;
}

QLatin1StringView EnglishColourName(quint8 kind)
{
    switch (kind) {
    case pcSilver:
        return QLatin1StringView("silver");
    case pcGold:
        return QLatin1StringView("gold");
    case pcBlack:
        return QLatin1StringView("black");
    case pcBrown:
        return QLatin1StringView("brown");
    case pcRed:
        return QLatin1StringView("red");
    case pcOrange:
        return QLatin1StringView("orange");
    case pcYellow:
        return QLatin1StringView("yellow");
    case pcGreen:
        return QLatin1StringView("green");
    case pcLightBlue:
        return QLatin1StringView("blue");
    case pcViolet:
        return QLatin1StringView("violet");
    case pcGrey:
        return QLatin1StringView("grey");
    case pcWhite:
        return QLatin1StringView("white");
    default:
        return {};
    }
}
