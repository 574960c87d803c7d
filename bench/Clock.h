// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>

// Nanoseconds on the system-wide monotonic clock: comparable between processes, so a launcher
// can take the time before it starts a program and the program the time of its first frame.
inline std::int64_t MonotonicNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Prints "mark <name> <monotonic ns>" for the launcher, which reports each step's median time
// since the process was created.
inline void Mark(const char* name)
{
    std::printf("mark %s %lld\n", name, static_cast<long long>(MonotonicNs()));
}
