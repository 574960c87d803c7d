// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include "PictureNames.h"

namespace {

constexpr PictureDef kPictures[] {
    {Picture::Resistor1, DrawResistor1},
    {Picture::Resistor2, DrawResistor2},
    {Picture::Resistor3, DrawResistor3},
    {Picture::Resistor4, DrawResistor4},
    {Picture::Capacitor1, DrawCapacitor1},
    {Picture::Capacitor2, DrawCapacitor2},
    {Picture::Capacitor3, DrawCapacitor3},
    {Picture::Capacitor4, DrawCapacitor4},
    {Picture::Capacitor5, DrawCapacitor5},
    {Picture::Capacitor6, DrawCapacitor6},
    {Picture::Capacitor7, DrawCapacitor7},
    {Picture::Capacitor8, DrawCapacitor8},
    {Picture::Capacitor9, DrawCapacitor9},
    {Picture::Capacitor10, DrawCapacitor10},
    {Picture::Capacitor11, DrawCapacitor11},
    {Picture::Capacitor12, DrawCapacitor12},
    {Picture::Induct1, DrawInduct1},
    {Picture::Induct2, DrawInduct2},
    {Picture::Induct3, DrawInduct3},
    {Picture::Induct4, DrawInduct4},
    {Picture::Induct5, DrawInduct5},
};

} // namespace

std::span<const PictureDef> AllPictures()
{
    return kPictures;
}
