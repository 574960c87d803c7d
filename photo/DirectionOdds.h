// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PhotoTypes.h"
#include "SchemeRoles.h"

#include <span>

// Which end a row of bands is read from, as their places on the body tell it, in log-odds for
// reading from End1 (Forward) and from End2 (Backward). The rings sit nearer the end they are
// read from, and a tolerance band that ends the row is usually set apart from the others. Weak
// evidence, capped, so that the colours decide where they can: on small parts the bands are
// spread evenly.
struct TDirectionOdds
{
    double Forward = 0;
    double Backward = 0;
};

// `bands` from End1 to End2; `lastRole` the role of the ring that ends the row when read.
TDirectionOdds DirectionOdds(std::span<const TBandSeen> bands, TRingRole lastRole);
