// SPDX-License-Identifier: GPL-3.0-or-later
#include "Element.h"
#include "MarkingText.h"
#include "RingCol.h"
#include "Schemes.h"

#include <array>
#include <memory>

TElemList* ElemList = nullptr;

namespace {

struct CatalogueRow
{
    const char* group; // UTF-8
    const char* name;
    void (*build)(int Index);
    TDecodeProc onValue;
    TRingCountProc onRings;
};

// The order is the order of the scheme list in the window.
constexpr std::array kCatalogue {
    CatalogueRow {QT_TRANSLATE_NOOP("Marking", "Резистор"),
        QT_TRANSLATE_NOOP("Marking", "ГОСТ175-72 и Публикация 62 IEC"), BuildResGost, ValueResGost,
        RingsResGost},
    CatalogueRow {QT_TRANSLATE_NOOP("Marking", "Резистор"),
        QT_TRANSLATE_NOOP("Marking", "Маркировка PHILIPS"), BuildResPhilips, ValueResPhilips,
        RingsResPhilips},
    CatalogueRow {QT_TRANSLATE_NOOP("Marking", "Резистор"),
        QT_TRANSLATE_NOOP("Marking", "Маркировка PANASONIC"), BuildResPanasonic, ValueResPanasonic,
        RingsResPanasonic},
    CatalogueRow {QT_TRANSLATE_NOOP("Marking", "Конденсатор"),
        QT_TRANSLATE_NOOP("Marking", "1 вариант"), BuildCap1, ValueCap1, RingsThreeFour},
    CatalogueRow {QT_TRANSLATE_NOOP("Marking", "Конденсатор"),
        QT_TRANSLATE_NOOP("Marking", "2 вариант"), BuildCap2, ValueCap2, RingsCap2},
    CatalogueRow {QT_TRANSLATE_NOOP("Marking", "Конденсатор"),
        QT_TRANSLATE_NOOP("Marking", "3 вариант"), BuildCap3, ValueCap3, RingsNone},
    CatalogueRow {QT_TRANSLATE_NOOP("Marking", "Конденсатор"),
        QT_TRANSLATE_NOOP("Marking", "Пленочный (5 пол.)"), BuildCapFilm, ValueCapFilm, RingsNone},
    CatalogueRow {QT_TRANSLATE_NOOP("Marking", "Индуктивность"),
        QT_TRANSLATE_NOOP("Marking", "Публикация 62 IEC"), BuildIndIec, ValueIndIec,
        RingsThreeFour},
};

// Owns the catalogue; ElemList points into it.
std::unique_ptr<TElemList> g_catalogue;
quint64 g_generation = 0;

} // namespace

void BuildElemList()
{
    FreeElemList();
    TranslatePaletteNames();
    g_catalogue = std::make_unique<TElemList>();
    ElemList = g_catalogue.get();
    for (const CatalogueRow& row : kCatalogue) {
        const int index = ElemList->Add(std::make_unique<TElement>(
            MarkingText(row.name), MarkingText(row.group), row.onRings, row.onValue));
        row.build(index);
    }
    ++g_generation;
}

void FreeElemList()
{
    ElemList = nullptr;
    g_catalogue.reset();
    ++g_generation;
}

quint64 ElemListGeneration()
{
    return g_generation;
}
