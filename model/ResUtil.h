#pragma once

// The marking model: palette, values, rings, package outlines, schemes and the catalogue.
#include "Body.h"
#include "ColList.h"
#include "Element.h"
#include "FixedFormat.h"
#include "FloodFill.h"
#include "ObjectList.h"
#include "ResultLine.h"
#include "RingCol.h"
#include "Value.h"
