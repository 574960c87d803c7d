// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The opening theory line that capacitor schemes share word for word.
inline constexpr const char* kCapacitorMarkingMethods = QT_TRANSLATE_NOOP("Theory",
    "     Для постоянных конденсаторов на практике применяют несколько разных способов "
    "цветовой маркировки.");
