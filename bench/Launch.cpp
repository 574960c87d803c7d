// SPDX-License-Identifier: GPL-3.0-or-later
// Starts programs that report their first frame (see FirstFrame.h) many times each, the
// programs interleaved, and prints per program the median time from just before the process
// was created to its first frame and to each of its marks, and its peak resident memory.
//
//   bench_launch RUNS LABEL=PROGRAM [LABEL=PROGRAM ...]
//
// Output, tab-separated:
//   start LABEL RUNS MEDIAN_MS MIN_MS MAX_MS PEAK_KIB_AT_FRAME PEAK_KIB_WHOLE_RUN MEDIAN_CPU_MS
//         MIN_CPU_MS
//   mark  LABEL NAME MEDIAN_MS        (one line per mark, in the order the program prints them)
// The peaks are medians over the runs; CPU is the processor time the program had used at its
// first frame.
#include "Clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Program
{
    std::string label;
    std::string path;
    std::vector<std::string> markOrder;
    std::map<std::string, std::vector<double>> marksMs;
    std::vector<long> peakAtFrameKib;
    std::vector<long> peakWholeKib;
    std::vector<double> cpuMs;
};

// Warm-up runs first fill the page cache and the font cache; they are not counted.
constexpr int kWarmUp = 2;

struct Run
{
    std::vector<std::pair<std::string, double>> marksMs;
    long peakAtFrameKib = -1;
    long peakWholeKib = -1;
    double cpuMs = -1;
};

// One start of `path`, which may carry arguments after blanks ("bench_window --language en");
// false on failure.
bool RunOnce(const std::string& path, Run& run)
{
    std::vector<std::string> words;
    std::istringstream command(path);
    for (std::string word; command >> word;)
        words.push_back(word);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return false;
    const long long t0 = MonotonicNs();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        std::perror(path.c_str());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0)
        text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_launch: %s failed (status %d)\n", path.c_str(), status);
        return false;
    }

    std::istringstream lines(text);
    std::string line;
    bool framed = false;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "mark") {
            std::string name;
            long long ns = 0;
            words >> name >> ns;
            run.marksMs.emplace_back(name, double(ns - t0) / 1e6);
            framed = framed || name == "frame";
        } else if (key == "peak_kib") {
            words >> run.peakAtFrameKib;
        } else if (key == "cpu_ms") {
            words >> run.cpuMs;
        }
    }
    if (!framed) {
        std::fprintf(stderr, "bench_launch: %s reported no frame\n", path.c_str());
        return false;
    }
    run.peakWholeKib = usage.ru_maxrss;
    return true;
}

template <typename T> T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

int Usage(const char* self)
{
    std::fprintf(stderr, "usage: %s RUNS LABEL=PROGRAM...\n", self);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return Usage(argv[0]);
    const int runs = std::atoi(argv[1]);
    if (runs < 1)
        return Usage(argv[0]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const char* eq = std::strchr(argv[i], '=');
        if (!eq)
            return Usage(argv[0]);
        Program p;
        p.label.assign(argv[i], static_cast<std::size_t>(eq - argv[i]));
        p.path = eq + 1;
        programs.push_back(std::move(p));
    }

    // Interleaved, so that a change in the machine's load touches every program alike.
    for (int r = 0; r < kWarmUp + runs; ++r) {
        for (Program& p : programs) {
            Run run;
            if (!RunOnce(p.path, run))
                return 1;
            if (r < kWarmUp)
                continue;
            for (const auto& [name, ms] : run.marksMs) {
                if (!p.marksMs.count(name))
                    p.markOrder.push_back(name);
                p.marksMs[name].push_back(ms);
            }
            p.peakAtFrameKib.push_back(run.peakAtFrameKib);
            p.peakWholeKib.push_back(run.peakWholeKib);
            p.cpuMs.push_back(run.cpuMs);
        }
    }

    for (const Program& p : programs) {
        const std::vector<double>& frame = p.marksMs.at("frame");
        std::printf("start\t%s\t%d\t%.2f\t%.2f\t%.2f\t%ld\t%ld\t%.2f\t%.2f\n", p.label.c_str(),
            runs, Median(frame), *std::min_element(frame.begin(), frame.end()),
            *std::max_element(frame.begin(), frame.end()), Median(p.peakAtFrameKib),
            Median(p.peakWholeKib), Median(p.cpuMs),
            *std::min_element(p.cpuMs.begin(), p.cpuMs.end()));
        for (const std::string& name : p.markOrder)
            std::printf(
                "mark\t%s\t%s\t%.2f\n", p.label.c_str(), name.c_str(), Median(p.marksMs.at(name)));
    }
    return 0;
}
