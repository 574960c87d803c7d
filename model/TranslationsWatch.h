// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// A count that moves whenever the application's translations change (a translator installed or
// removed, the application made again), so that texts worked out from the language shown can be
// kept until then instead of being looked up on every keystroke. 0 where nothing can be watched
// (no application yet, or another thread): there, work the texts out every time.
quint64 TranslationsGeneration();
