// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline: an empty window of the main window's size, started the same way.
#include "Clock.h"
#include "FirstFrame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    Mark("main");
    QApplication app(argc, argv);
    Mark("application");
    QWidget window;
    window.setFixedSize(kWindowWidth, kWindowHeight);
    return ShowUntilFirstFrame(window);
}
