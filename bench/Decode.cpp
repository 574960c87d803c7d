// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding throughput over every marking: each scheme, each ring count its packages allow and
// each selection of the rings that take part at that count (the empty entry included, so
// incomplete markings are swept too). As in the window, the ring-count handler runs once when
// the count changes and the decoder once per marking. Prints one tab-separated line:
//   markings_per_sweep  complete_markings  sweeps  median_seconds  markings_per_second
#include "Clock.h"
#include "Element.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

struct Totals
{
    long long markings = 0;
    long long complete = 0;
    long long textLength = 0; // keeps every decoded text in use
};

Totals Sweep()
{
    Totals t;
    QString text;
    for (int s = 0; s < ElemList->Count(); ++s) {
        TElement& scheme = *(*ElemList)[s];
        for (int count = scheme.MinRings(); count <= scheme.MaxRings(); ++count) {
            scheme.OnRings(s, static_cast<quint8>(count));
            std::vector<int> rings; // the rows that take part
            long long complete = 1;
            for (int r = 0; r < scheme.Rings.Count(); ++r) {
                if (scheme.Rings[r]->Visible) {
                    rings.push_back(r);
                    complete *= scheme.Rings[r]->Count() - 1;
                }
            }
            t.complete += complete;
            std::array<int, 6> sel {};
            // An odometer over the rows that take part, every entry of each.
            for (;;) {
                scheme.OnValue(s, sel, text);
                ++t.markings;
                t.textLength += text.size();
                std::size_t k = 0;
                for (; k < rings.size(); ++k) {
                    int& digit = sel[static_cast<std::size_t>(rings[k])];
                    if (++digit < scheme.Rings[rings[k]]->Count())
                        break;
                    digit = 0;
                }
                if (k == rings.size())
                    break;
            }
        }
    }
    return t;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    BuildElemList();
    constexpr int kSweeps = 5;
    std::vector<double> seconds;
    Totals first;
    for (int i = 0; i < kSweeps; ++i) {
        const long long t0 = MonotonicNs();
        const Totals t = Sweep();
        seconds.push_back(double(MonotonicNs() - t0) / 1e9);
        if (i == 0)
            first = t;
        else if (t.textLength != first.textLength) {
            std::fprintf(stderr, "bench_decode: sweeps decoded different texts\n");
            return 1;
        }
    }
    FreeElemList();
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[kSweeps / 2];
    std::printf("%lld\t%lld\t%d\t%.3f\t%.0f\n", first.markings, first.complete, kSweeps, median,
        double(first.markings) / median);
    return 0;
}
