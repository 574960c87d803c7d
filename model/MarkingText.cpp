// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkingText.h"

#include "Value.h"

bool OwnLanguageShown()
{
    return QCoreApplication::translate(
               "Marking", "ru", "the two-letter code of the language these texts are in")
        == u"ru";
}

QString RegionalNumbers(QString text)
{
    // Looked at first: this runs for every ring text shown, and few hold a point.
    if (!text.contains(u'.'))
        return text;
    const QChar separator = DecimalSeparator();
    if (separator == u'.' || OwnLanguageShown())
        return text;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == u'.' && text[i - 1].isDigit() && text[i + 1].isDigit())
            text[i] = separator;
    }
    return text;
}
