#include "Pictures.h"

namespace {

constexpr PictureDef kPictures[] {
    {"RESISTOR1", DrawResistor1},
    {"RESISTOR2", DrawResistor2},
    {"RESISTOR3", DrawResistor3},
    {"CAPACITOR8", DrawCapacitor8},
    {"CAPACITOR9", DrawCapacitor9},
    {"CAPACITOR10", DrawCapacitor10},
    {"CAPACITOR11", DrawCapacitor11},
    {"CAPACITOR12", DrawCapacitor12},
};

} // namespace

std::span<const PictureDef> AllPictures()
{
    return kPictures;
}
