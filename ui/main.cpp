// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display.h"
#include "Element.h"
#include "GroupBoxFrame.h"
#include "Language.h"
#include "MainOrlak.h"
#include "Value.h"

#include <QApplication>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
#ifndef Q_OS_WIN
    // Windows always has its desktop and names none in the environment; elsewhere Qt would abort
    // without a display.
    if (!DisplayGiven(argc, argv)) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        return 1;
    }
#endif
    try {
        BuildElemList();
    } catch (const std::exception& e) { // a package picture missing or unreadable
        std::fprintf(stderr, "colormark: %s\n", e.what());
        FreeElemList();
        return 1;
    }

    int rc = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Цветовая маркировка компонентов"));
        QGuiApplication::setDesktopFileName(QStringLiteral("org.colormark.Colormark"));
        InstallQtTranslation();
        SetDecimalSeparator(SystemDecimalSeparator());
        PreloadGroupBoxFrame();
        TVemto window;
        window.show();
        rc = QApplication::exec();
    }
    FreeElemList();
    return rc;
}
