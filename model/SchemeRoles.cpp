// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchemeRoles.h"

#include "Element.h"
#include "MarkingText.h"
#include "RingCol.h"

namespace {

using enum TRingRole;
constexpr TQuantityKind kOhms = TQuantityKind::Resistance;
constexpr TQuantityKind kFarads = TQuantityKind::Capacitance;
constexpr TQuantityKind kHenries = TQuantityKind::Inductance;

constexpr TPhraseAlias kGroupAliases[] {
    {"C0G", "NPO"}, // the EIA name of the same group
};

// Reading from the other end puts the colour of the last ring that takes part into the first
// ring, and so on. Whether the colours fit is the catalogue's to say (each ring lists only the
// colours it knows), so it is found out per marking; the notes say what usually stops it.
constexpr TSchemeRoles kSchemes[] {
    // Three rings: a gold, silver or black multiplier cannot be a first digit. Four and five:
    // a gold or silver tolerance can be neither a first nor a second digit, and an orange,
    // yellow or white first digit is no tolerance. Six: the coefficient's colours are all
    // first digits, but a green or white first digit is no coefficient.
    {QT_TRANSLATE_NOOP("Marking", "Резистор"),
        QT_TRANSLATE_NOOP("Marking", "ГОСТ175-72 и Публикация 62 IEC"), kOhms, 0,
        {Digit, Digit, Digit, Multiplier, Tolerance, TempCoefficient},
        {0, 0, 0, 0, pcGold, pcBrown}, {true, true, true}, false, {}},
    // As above; the coefficient ring knows only brown, red, orange and yellow.
    {QT_TRANSLATE_NOOP("Marking", "Резистор"), QT_TRANSLATE_NOOP("Marking", "Маркировка PHILIPS"),
        kOhms, 0, {Digit, Digit, Digit, Multiplier, Tolerance, TempCoefficient},
        {0, 0, 0, 0, pcGold, pcBrown}, {true}, false, {}},
    // The purpose ring ends the row: black is no first digit, and a first digit other than
    // yellow or white is no purpose, so few markings read from the other end.
    {QT_TRANSLATE_NOOP("Marking", "Резистор"), QT_TRANSLATE_NOOP("Marking", "Маркировка PANASONIC"),
        kOhms, 0, {Digit, Digit, Multiplier, Tolerance, Purpose}, {0, 0, 0, pcGold, pcBlack},
        {true}, false, {}},
    // A bead with the multiplier as a dot: the dot marks the reading direction.
    {QT_TRANSLATE_NOOP("Marking", "Конденсатор"), QT_TRANSLATE_NOOP("Marking", "1 вариант"),
        kFarads, -6, {Digit, Digit, Multiplier, Voltage}, {0, 0, 0, pcBlack}, {false, false}, false,
        {}},
    // The drop, the bead and the axial body carry bands; the two boxes carry dots. A gold or
    // silver tolerance is no digit, and only silver, gold and the digit colours but white are
    // multipliers.
    {QT_TRANSLATE_NOOP("Marking", "Конденсатор"), QT_TRANSLATE_NOOP("Marking", "2 вариант"),
        kFarads, -12, {Digit, Digit, Digit, Multiplier, Tolerance, Group},
        {0, 0, 0, 0, pcGold, pcBlack}, {true, false, false, true, true}, false, {kGroupAliases}},
    // One colour per E12 value: every value is in E12. The box's stripes and the disc's bands
    // are read in a row, the disc's dots are not; a gold tolerance is no multiplier.
    {QT_TRANSLATE_NOOP("Marking", "Конденсатор"), QT_TRANSLATE_NOOP("Marking", "3 вариант"),
        kFarads, -12, {Digits, Multiplier, Tolerance, Voltage}, {0, 0, pcGreen, pcBlack},
        {true, true, false}, true, {}},
    // Eighteen fixed values, all in E6. From the other end the voltage colour (yellow or red)
    // becomes the first band and the tolerance colour the second: only black fits there.
    {QT_TRANSLATE_NOOP("Marking", "Конденсатор"),
        QT_TRANSLATE_NOOP("Marking", "Пленочный (5 пол.)"), kFarads, -6,
        {Combination, Combination, Combination, Tolerance, Voltage}, {0, 0, 0, pcBlack, pcYellow},
        {true, true}, true, {}},
    // Three rings: a silver, gold or black multiplier is no first digit. Four: the tolerance
    // (silver, gold or black) can never be a first digit, so four rings never read backwards.
    // The disc's dots are not read in a row.
    {QT_TRANSLATE_NOOP("Marking", "Индуктивность"),
        QT_TRANSLATE_NOOP("Marking", "Публикация 62 IEC"), kHenries, -6,
        {Digit, Digit, Multiplier, Tolerance}, {0, 0, 0, pcGold}, {true, true, true, true, false},
        false, {}},
};

} // namespace

const TSchemeRoles* RolesOf(const TElement& scheme)
{
    for (const TSchemeRoles& roles : kSchemes) {
        if (scheme.Name == MarkingText(roles.Name) && scheme.Group == MarkingText(roles.Group))
            return &roles;
    }
    return nullptr;
}
