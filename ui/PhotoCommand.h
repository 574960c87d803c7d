// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// `colormark --read-photo PHOTO [--line X1,Y1,X2,Y2]`: the bands of a photo read without a
// window, for scripts and for checks from outside.

// The exit statuses, as --help gives them.
enum TPhotoStatus : int {
    kPhotoRead = 0,
    kPhotoNothingFound = 1,
    kPhotoRefused = 2, // a file that is no readable photo, an option that cannot be followed
};

struct TPhotoCommandOutput
{
    int Status = kPhotoRefused;
    // Standard output: the bands of the most likely marking as English colour words, then that
    // marking's result as Ctrl+C copies it, then each further candidate's result, best first.
    QStringList Lines;
    // Standard error when not read: why, one line in the language shown.
    QString Error;
};

// The --line option's value: four numbers, the ends of the part (lead to lead) in the photo's
// pixels, "X1,Y1,X2,Y2" with a point for decimals. Nothing for text that is not that, or for two
// ends in the same place.
std::optional<QLineF> ParseLineOption(QStringView text);

// Reads the photo at `path` with the first resistor scheme and its first package; along `line`
// when given (in the pixels of the photo as shown upright). The catalogue must be built, in the
// language the lines are to be in.
TPhotoCommandOutput ReadPhotoCommand(const QString& path, const std::optional<QLineF>& line);
