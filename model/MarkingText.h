// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The model's texts are written in Russian, the program's own language, and marked for the
// translation files with QT_TRANSLATE_NOOP("Marking", ...) in the tables or translated in place
// with QCoreApplication::translate("Marking", ...). This reads a table's text in the language
// whose translation is installed; with none installed, the Russian text itself.
inline QString MarkingText(const char* source)
{
    return source[0] == '\0' ? QString() : QCoreApplication::translate("Marking", source);
}
