// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The opening theory line that capacitor schemes share word for word.
inline constexpr const char* kCapacitorMarkingMethods
    = "     Для постоянных конденсаторов на практике применяют несколько разных способов "
      "цветовой маркировки.";
