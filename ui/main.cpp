// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display.h"
#include "Element.h"
#include "GroupBoxFrame.h"
#include "Language.h"
#include "MainOrlak.h"
#include "Value.h"

#include <QApplication>
#include <QMessageBox>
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
    int rc = 0;
    {
        QApplication app(argc, argv);
        QGuiApplication::setDesktopFileName(QStringLiteral("org.colormark.Colormark"));
        QString error;
        if (!InstallStartLanguage(error)) {
            std::fprintf(stderr, "colormark: %s\n", qPrintable(error));
#ifdef Q_OS_WIN
            // A Windows program without a console has no standard error anyone reads.
            QMessageBox::warning(nullptr, QStringLiteral("colormark"), error);
#endif
            return 2;
        }
        QApplication::setApplicationName(
            QCoreApplication::translate("TVemto", "Цветовая маркировка компонентов"));
        // The catalogue holds its texts in the language just installed.
        try {
            BuildElemList();
        } catch (const std::exception& e) { // a package picture missing or unreadable
            std::fprintf(stderr, "colormark: %s\n", e.what());
            FreeElemList();
            return 1;
        }
        SetDecimalSeparator(SystemDecimalSeparator());
        PreloadGroupBoxFrame();
        TVemto window;
        window.show();
        rc = QApplication::exec();
    }
    FreeElemList();
    return rc;
}
