// SPDX-License-Identifier: GPL-3.0-or-later
// A second baseline: the empty window with one line of text in the main window's font, started
// the same way. Between it and the empty window lies what any window that shows text pays:
// the font configuration, the font files and the text shaping and drawing libraries.
//
//   bench_text                   the Russian caption "Вариант:"
//   bench_text TEXT FC_LANG      another caption, its letter shapes chosen for FC_LANG ("方式:"
//                                zh-cn): a window that shows Chinese or Japanese also pays for
//                                the CJK font it needs, which is the baseline for the window in
//                                those languages (the program sets FC_LANG the same way).
#include "Clock.h"
#include "FirstFrame.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    Mark("main");
    if (argc == 3)
        qputenv("FC_LANG", argv[2]);
    QApplication app(argc, argv);
    Mark("application");
    QWidget window;
    window.setFixedSize(kWindowWidth, kWindowHeight);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    window.setFont(font);
    const QString caption
        = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Вариант:");
    auto* label = new QLabel(caption, &window);
    label->move(8, 0);
    return ShowUntilFirstFrame(window);
}
