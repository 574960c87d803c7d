// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallQtTranslation()
{
    // Stored uncompressed (ui/CMakeLists.txt): the translator reads it in place.
    static QTranslator translator;
    if (!translator.isEmpty())
        return true;
    if (!translator.load(QStringLiteral(":/translations/qtbase_ru.qm")))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
