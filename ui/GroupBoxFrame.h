// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts the picture Qt's Fusion style draws group box frames from where the style looks for it
// first, read by Qt's own PNG reader; does nothing under any other style. Call it once the
// application object exists and before a group box is first painted.
void PreloadGroupBoxFrame();
