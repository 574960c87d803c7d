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

// A unit written right after a number in a ring's meaning or a result ("16В", "±5%"), marked
// with QT_TRANSLATE_NOOP("Unit", ...): a language that puts a blank between a number and its
// unit carries the blank in its translation (" V").
inline QString UnitText(const char* source)
{
    return source[0] == '\0' ? QString() : QCoreApplication::translate("Unit", source);
}

// Two items of a result on one line, parted as the language parts them (two blanks in the
// Russian layout).
inline QString ResultItems(const QString& first, const QString& second)
{
    return QCoreApplication::translate("Marking", "%1  %2", "two items of a result on one line")
        .arg(first, second);
}

// Whether the texts are the program's own, no translation shown: every translation names its
// language in the entry kept for that.
bool OwnLanguageShown();

// A fixed text that holds a number with a point ("±0.1пФ", a film capacitor's "0.047"), as the
// result line shows it: the program's own texts keep the point they are written with; a
// translation writes the number with the decimal separator of every other number on the line.
QString RegionalNumbers(QString text);
