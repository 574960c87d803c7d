// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display.h"

#include <QtGlobal>
#include <cstring>

// English, like the program's other messages on the terminal, which may not show Cyrillic.
const char* const kNoDisplayMessage
    = "colormark: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)";

bool DisplayGiven(int argc, const char* const* argv)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    // Qt takes its options with one dash or two, the value as the next argument.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}
