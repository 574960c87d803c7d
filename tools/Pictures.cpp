#include "Pictures.h"

namespace {

constexpr PictureDef kPictures[] {
    {"RESISTOR1", DrawResistor1},
    {"RESISTOR2", DrawResistor2},
    {"RESISTOR3", DrawResistor3},
    {"RESISTOR4", DrawResistor4},
};

} // namespace

std::span<const PictureDef> AllPictures()
{
    return kPictures;
}
