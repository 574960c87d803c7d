// SPDX-License-Identifier: GPL-3.0-or-later
// A second baseline: the empty window with one line of text in the main window's font, started
// the same way. Between it and the empty window lies what any window that shows text pays:
// the font configuration, the font files and the text shaping and drawing libraries.
#include "Clock.h"
#include "FirstFrame.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    Mark("main");
    QApplication app(argc, argv);
    Mark("application");
    QWidget window;
    window.setFixedSize(kWindowWidth, kWindowHeight);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    window.setFont(font);
    auto* label = new QLabel(QStringLiteral("Вариант:"), &window);
    label->move(8, 0);
    return ShowUntilFirstFrame(window);
}
