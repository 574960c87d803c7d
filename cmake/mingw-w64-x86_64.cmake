# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's mingw-w64, the posix thread model (std::thread
# and std::mutex need it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(COLORMARK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${COLORMARK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${COLORMARK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${COLORMARK_MINGW}-windres)
set(CMAKE_AR ${COLORMARK_MINGW}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${COLORMARK_MINGW}-ranlib CACHE FILEPATH "")

# Libraries and headers only from the Windows sysroot (and the prefixes added to this list);
# programs from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${COLORMARK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
