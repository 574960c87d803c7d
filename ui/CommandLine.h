// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>

#include <optional>

// What the command line asks for that needs no window: --help, --help-all, --version,
// --read-photo, or a command line refused (exit status 2, one line on standard error). Done
// before anything looks for a display, so that it works from an SSH terminal, in a container and
// in a package check alike; gives the exit status. Nothing when the window is to open: the
// command line is then known to be sound.
std::optional<int> RunWithoutWindow(int argc, char* argv[]);

// --compact: the window in the arrangement made for a phone, on a desktop (ui/Arrangement.h).
QCommandLineOption CompactOption();
