// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JointDecode.h"
#include "PhotoTypes.h"

#include <QImage>
#include <QLineF>
#include <optional>
#include <vector>

// The whole reading of a photo: the bands seen, then the markings of the scheme they most
// likely are.
struct TPhotoResult
{
    TPhotoReading Reading;
    std::vector<TCandidate> Candidates; // best first; empty when nothing was read
    // Why nothing was read (no component, no bands, no valid marking); empty otherwise.
    QString Problem;
};

// Reads `photo` with scheme PhotoScheme(scheme) and package `body`; along `line` (photo
// pixels, lead to lead) when given, otherwise looking for the component anywhere.
TPhotoResult ReadPhoto(
    const QImage& photo, const std::optional<QLineF>& line, int scheme, int body, int count = 5);

// The English word for a band colour, as the command line prints it: black brown red orange
// yellow green blue violet grey white gold silver; empty for anything else.
QLatin1StringView EnglishColourName(quint8 kind);
