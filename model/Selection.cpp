// SPDX-License-Identifier: GPL-3.0-or-later
#include "Selection.h"

#include <QCoreApplication>
#include <algorithm>

QString IncompleteText()
{
    return QCoreApplication::translate("Marking", "Не хватает данных");
}

TSelection::TSelection(const TElement& scheme, std::span<const int> sel)
    : FScheme(scheme)
{
    const std::size_t rings
        = std::min(static_cast<std::size_t>(scheme.Rings.Count()), FSelected.size());
    for (std::size_t i = 0; i < rings && i < sel.size(); ++i) {
        const int s = sel[i];
        FSelected[i] = s > 0 && s < scheme.Rings[static_cast<int>(i)]->Count() ? s : 0;
    }
}

std::optional<TSelection> ReadSelection(int index, std::span<const int> sel, QString& text,
    std::initializer_list<int> required, std::initializer_list<int> ifVisible)
{
    text = IncompleteText();
    TSelection marking(*(*ElemList)[index], sel);
    for (const int r : required) {
        if (!marking.Chosen(r))
            return std::nullopt;
    }
    for (const int r : ifVisible) {
        if (marking.Visible(r) && !marking.Chosen(r))
            return std::nullopt;
    }
    return marking;
}
