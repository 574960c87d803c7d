// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a photo of a resistor drawn as the tests draw theirs, for the docs picture of the photo
// view (scripts/screenshot.sh): the real photos the program is measured on may not be published.
//   colormark_draw_photo OUT.png
// A beige 4.7 kΩ ±5 % part (yellow, violet, red, gold) lying at a slant on light paper.
#include "PhotoFixture.h"
#include "RingCol.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: colormark_draw_photo OUT.png\n");
        return 2;
    }
    TFixtureSpec spec;
    spec.Bands = {pcYellow, pcViolet, pcRed, pcGold};
    spec.Angle = 12;
    spec.Length = 260;
    spec.Diameter = 74;
    const TFixture photo = DrawPhotoFixture(spec);
    return !photo.Image.isNull() && photo.Image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0
                                                                                             : 1;
}
