#include "Pictures.h"

namespace {

constexpr PictureDef kPictures[] {
    {"RESISTOR1", DrawResistor1},
    {"RESISTOR2", DrawResistor2},
    {"RESISTOR3", DrawResistor3},
    {"RESISTOR4", DrawResistor4},
    {"CAPACITOR1", DrawCapacitor1},
    {"CAPACITOR2", DrawCapacitor2},
    {"CAPACITOR3", DrawCapacitor3},
    {"CAPACITOR4", DrawCapacitor4},
    {"CAPACITOR5", DrawCapacitor5},
    {"CAPACITOR6", DrawCapacitor6},
    {"CAPACITOR7", DrawCapacitor7},
    {"CAPACITOR8", DrawCapacitor8},
    {"CAPACITOR9", DrawCapacitor9},
    {"CAPACITOR10", DrawCapacitor10},
    {"CAPACITOR11", DrawCapacitor11},
    {"CAPACITOR12", DrawCapacitor12},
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
