// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PhotoTypes.h"
#include "ValueFinder.h"

#include <QString>
#include <span>
#include <vector>

// From the bands seen to the markings they most likely are, jointly with everything the scheme
// says about valid markings: its ring counts and which colours each ring may take (a gold or
// silver band is never a first digit), the tolerance band at one end and usually set apart, the
// standard series the tolerance calls for (±5 % parts are E24 values, ±1 % parts E96), and both
// reading directions. Works on colour odds, not on images.

struct TCandidate
{
    int Scheme = 0;
    // As the window holds it: the package, the ring count and each ring row's entry.
    TMarking Marking;
    // The palette colour of each ring that takes part, in reading order.
    std::vector<quint8> Colours;
    // For each of Colours, the band of the reading it was read from (an index into
    // TPhotoReading::Bands, which go from End1 to End2).
    std::vector<int> Bands;
    // Read from End2 to End1.
    bool Reversed = false;
    // How likely this marking is among all the scheme's markings for these bands (0..1).
    double Confidence = 0;
    // The scheme's decoder's text for the marking.
    QString Text;
};

// Whether the photo reading can read scheme `scheme` (catalogue index): its rings sit in a row
// along an axial body (the resistor schemes and the inductors).
bool IsBandScheme(int scheme);

// The scheme a photo is read with when scheme `current` is shown: that one if it is a band scheme,
// otherwise the first resistor scheme.
int PhotoScheme(int current);

// The most likely markings of scheme `scheme` for `bands` (from End1 to End2), best first, at
// most `count`, each a different marking. `body` is the package shown: a marking keeps it when
// it shows the ring count, otherwise takes the first package that does. Empty when no valid
// marking has as many rings as bands could be read, or the scheme is no band scheme.
std::vector<TCandidate> DecodeBands(
    int scheme, int body, std::span<const TBandSeen> bands, int count = 5);
