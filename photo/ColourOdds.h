// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BandFinder.h"
#include "PhotoTypes.h"

// How likely each band colour is for a band seen: its colour's distance in CIELAB from each
// marking colour as paint looks in a photo under neutral light, scaled by how widely photos
// spread that colour, and for gold and silver also the band's sheen. Turned into probabilities
// with a floor, since a wrong colour named certain would overrule everything the decode knows.
TColourOdds ColourOdds(const TBandFound& band, TBodyColour body);
