// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts Qt's own texts (the text fields' context menus, the names of standard keys) into the
// program's language, Russian, from the translation compiled into the program, so that nothing
// has to be installed beside it. Call once the application object exists; false if the
// translation could not be read.
bool InstallQtTranslation();
