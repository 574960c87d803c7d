// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schemes.h"

// The ring count of these schemes is fixed by their packages and every ring always takes part,
// so neither RingCount nor any ring's Visible is touched.
void RingsNone(int /*Index*/, quint8 /*Count*/) { }
