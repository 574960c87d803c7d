// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ObjectList.h"
#include "RingCol.h"

#include <QString>

// One ring of a scheme: its title, the text around a shown value, whether it takes part at the
// current ring count, and the colours it offers (entry 0 is always the empty entry).
class TColList : public TObjectList<TRingCol>
{
public:
    QString Caption;
    QString Prefix;
    QString Suffix;
    bool Visible = false;

    // Prefix, value and suffix; "Не определено" for a value whose text is "-1".
    QString ValueText(int index) const;
    // Index of the first colour named exactly `name`, else `fallback`.
    int IndexOfName(const QString& name, int fallback) const;
};

// The rings of a scheme in window-row order.
class TRings : public TObjectList<TColList>
{ };
