// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "Display.h"
#include "Element.h"
#include "GroupBoxFrame.h"
#include "Language.h"
#include "MainOrlak.h"
#include "Value.h"
#ifdef Q_OS_WASM
#include "BrowserScreen.h"
#endif

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <exception>
#include <optional>
#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = RunWithoutWindow(argc, argv))
        return *status;
#if !defined(Q_OS_WIN) && !defined(Q_OS_WASM)
    // Windows and a browser page always have their screen and name none in the environment;
    // elsewhere Qt would abort without a display.
    if (!DisplayGiven(argc, argv)) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        return 1;
    }
#endif
    PrepareLetterShapes(argc, argv);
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
#ifdef Q_OS_WASM
        ArrangeForPage();
        // The page is named as the window is, in the language shown.
        emscripten::val::global("document")
            .set("title", QApplication::applicationName().toStdString());
#else
        // As a phone's screen, where the desktop's has room for it; the window may be resized.
        if (QCoreApplication::arguments().contains(QStringLiteral("--compact"))) {
            const QSize phone(390, 844);
            window.ArrangeFor(phone.boundedTo(window.screen()->availableSize() * 9 / 10));
            window.move(window.screen()->availableGeometry().topLeft());
        }
#endif
        window.show();
        // In a browser this hands the program to the page's event loop and does not return.
        rc = QApplication::exec();
    }
    FreeElemList();
    return rc;
}
