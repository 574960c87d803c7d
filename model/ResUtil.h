// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The marking model: palette, values, rings, package outlines, schemes and the catalogue; looking
// a marking up by its value and the second opinion on a reading.
#include "Body.h"
#include "ColList.h"
#include "Element.h"
#include "FixedFormat.h"
#include "FloodFill.h"
#include "MarkingHint.h"
#include "ObjectList.h"
#include "ResultLine.h"
#include "RingCol.h"
#include "Value.h"
#include "ValueFinder.h"
