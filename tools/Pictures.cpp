#include "Pictures.h"

namespace {

constexpr PictureDef kPictures[] {
    {"RESISTOR1", DrawResistor1},
    {"RESISTOR2", DrawResistor2},
    {"RESISTOR3", DrawResistor3},
    {"CAPACITOR1", DrawCapacitor1},
    {"CAPACITOR2", DrawCapacitor2},
    {"INDUCT1", DrawInduct1},
    {"INDUCT2", DrawInduct2},
    {"INDUCT3", DrawInduct3},
    {"INDUCT4", DrawInduct4},
    {"INDUCT5", DrawInduct5},
};

} // namespace

std::span<const PictureDef> AllPictures()
{
    return kPictures;
}
