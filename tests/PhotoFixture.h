// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QtGlobal>
#include <vector>

// Photos of an axial part with known bands, drawn at test time: the photo reading is tested on
// pictures whose every band, end and condition is known, with the faults a camera adds (shading
// of the round body, glare, colour casts, blur, sensor noise, JPEG) added on purpose.

enum class TFixtureBody : quint8 {
    Beige, // carbon film: waisted between bulging end caps
    Blue, // metal film: light blue, the caps bulge less
    Green, // moulded inductor: a plain cylinder
};

enum class TFixtureBackground : quint8 {
    Plain, // light paper, the part's soft shadow on it
    LightBox, // a bluish light box lit from below, two lamp reflections, its frame at two edges
    Busy, // wood grain with scraps of coloured paper strewn about
    CuttingMat, // a green cutting mat with its pale grid, a little askew
    Board, // a circuit board: mask, traces, pads, silkscreen and parts of its own
};

// The light the camera was balanced for, against the light the part is lit by.
enum class TFixtureLight : quint8 { Daylight, Tungsten, Cool };

struct TFixtureSpec
{
    // Palette indices (TPaletteIndex) in reading order, from End1; empty draws a bare body.
    std::vector<quint8> Bands {};
    TFixtureBody Body = TFixtureBody::Beige;
    // The first band about twice as wide, as small parts mark the reading direction.
    bool WideFirst = false;
    // How much further the tolerance band stands from the band before it, in band steps.
    double ToleranceGap = 0.8;

    QSize Size {640, 480};
    // Where the body's middle is; null for the middle of the photo.
    QPointF Centre {};
    // From the tip of one end cap to the other, and across the caps, in pixels.
    double Length = 150;
    double Diameter = 46;
    // Counter-clockwise as seen, from End1 to End2; 0 puts End1 on the left, 180 on the right.
    double Angle = 0;
    // The body alone filling the photo along its length, lying level: a crop of a larger photo.
    // Size, Centre, Length, Diameter, Angle and Leads are then set by the crop.
    bool Crop = false;
    bool BodyShown = true; // false leaves the wire alone
    bool Leads = true;
    // How far each lead strays off the axis one body length away, as a fraction of that length.
    double LeadBend = 0.06;

    TFixtureBackground Background = TFixtureBackground::Plain;
    // Other parts lying about, off the part: a capacitor, a diode, cut-off leads.
    bool Neighbours = false;
    // A lamp's reflection burnt out along the top of the body, over some of the bands.
    bool Glare = false;
    TFixtureLight Light = TFixtureLight::Daylight;
    // Multiplies the light: below 1 an underexposed photo.
    double Exposure = 1.0;
    // Light scattered in the lens and on its glass, as a share of the photo's mean brightness
    // added everywhere: it lifts the dark bands toward the body, most in a backlit photo (a light
    // box fills most of the picture).
    double Flare = 0.02;
    // Gaussian blur: its standard deviation in pixels, 0 for none.
    double Blur = 0;
    // Sensor noise: its standard deviation in 8-bit levels.
    double Noise = 2;
    // Compressed to JPEG at this quality (1..100) and decoded again; 0 for none.
    int JpegQuality = 0;
    // Everything random in the picture (lead bends, background, noise) follows from it.
    quint32 Seed = 1;
};

struct TFixture
{
    QImage Image; // RGB32; null when the JPEG asked for could not be written or read
    // The tips of the body's end caps on its axis: End1 next to the first band.
    QPointF End1;
    QPointF End2;
    double Width = 0; // the body's thickness across its caps
};

TFixture DrawPhotoFixture(const TFixtureSpec& spec);

// `jpeg` with an EXIF block right after its start that gives only its orientation: 1 upright,
// 3 turned half round, 6 to be turned a quarter clockwise to show, 8 a quarter anticlockwise.
QByteArray WithOrientation(const QByteArray& jpeg, quint8 orientation);

// `upright` as a phone stores it: its pixels as the sensor lay (turned from upright as the
// orientation 1, 3, 6 or 8 says to turn them back), compressed to JPEG at `quality`, the EXIF
// orientation written in. Empty when the JPEG could not be written.
QByteArray PhonePhoto(const QImage& upright, quint8 orientation, int quality = 90);
