// SPDX-License-Identifier: GPL-3.0-or-later
// Value lookups and hints, per scheme. Each scheme's first lookup is timed alone (it reads the
// scheme from the catalogue, once), then every input of a mixed set many times over: copied
// result texts of random markings (both lines), their first lines as typed, values that no
// marking gives exactly, values out of reach and texts that are no value. Each input's time is
// the median of its runs, so that a run the machine interrupts does not count; the slowest
// input is reported with its time. The hint is timed on random complete markings, as after a
// colour pick. Prints tab-separated lines:
//   find  scheme  lookups  first_us  median_us  p99_us  slowest_us  slowest_input
//   hint  scheme  calls  median_us  p99_us  max_us
#include "Clock.h"
#include "MarkingHint.h"
#include "ResUtil.h"
#include "ValueFinder.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Times
{
    double median = 0, p99 = 0, max = 0;
};

Times Summary(std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    Times t;
    if (us.empty())
        return t;
    t.median = us[us.size() / 2];
    t.p99 = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    t.max = us.back();
    return t;
}

// A random marking of scheme `s` whose every taking-part ring has a colour, at a ring count
// of a random package; the scheme is left at that count.
TMarking RandomMarking(int s, QRandomGenerator& random)
{
    TElement& scheme = *(*ElemList)[s];
    TMarking m;
    m.Body = int(random.bounded(scheme.Bodys.Count()));
    const TBody& body = *scheme.Bodys[m.Body];
    m.RingCount = body.MinRings + int(random.bounded(body.Count() - body.MinRings + 1));
    scheme.OnRings(s, quint8(m.RingCount));
    for (int r = 0; r < scheme.Rings.Count(); ++r)
        m.Sel[std::size_t(r)] = 1 + int(random.bounded(scheme.Rings[r]->Count() - 1));
    return m;
}

QStringList Inputs(int s, QRandomGenerator& random)
{
    TElement& scheme = *(*ElemList)[s];
    QStringList inputs;
    // Complete markings that read as values (a film marking may be no valid combination).
    for (int i = 0; i < 2000 && inputs.size() < 120; ++i) {
        const TMarking m = RandomMarking(s, random);
        QString text;
        scheme.OnValue(s, m.Sel, text);
        if (text.isEmpty() || (!text.front().isSpace() && !text.front().isDigit()))
            continue;
        inputs << text << text.section(u'\n', 0, 0);
    }
    const char* typed[] = {"4k7", "4.75k", "1.234k 1%", "0.05", "1T", "100n", "4p7", "0.1u",
        "2.2 мкФ 16V", "4.75n", "10u 5%", "4.7mH", "100 мГн", "xyz", "", "1e308", "10 пФ ±2пФ"};
    for (const char* t : typed)
        inputs << QString::fromUtf8(t);
    return inputs;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    BuildElemList();
    QRandomGenerator random(1);
    constexpr int kRounds = 20;
    for (int s = 0; s < ElemList->Count(); ++s) {
        TElement& scheme = *(*ElemList)[s];
        const QStringList inputs = Inputs(s, random);
        TMarking current = RandomMarking(s, random);
        std::int64_t t0 = MonotonicNs();
        FindMarking(s, inputs.front(), current);
        const double first = double(MonotonicNs() - t0) / 1e3;

        std::vector<std::vector<double>> runs(std::size_t(inputs.size()));
        for (int round = 0; round < kRounds; ++round) {
            for (qsizetype i = 0; i < inputs.size(); ++i) {
                scheme.OnRings(s, quint8(current.RingCount));
                t0 = MonotonicNs();
                const TFoundMarking found = FindMarking(s, inputs[i], current);
                runs[std::size_t(i)].push_back(double(MonotonicNs() - t0) / 1e3);
                if (found.Status != TFoundMarking::TStatus::None)
                    current = found.Marking;
            }
        }
        std::vector<double> us;
        std::size_t slowest = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            us.push_back(Summary(runs[i]).median);
            if (us[i] > us[slowest])
                slowest = i;
        }
        const Times find = Summary(us);
        QString worst = inputs[qsizetype(slowest)];
        worst.replace(u'\n', QLatin1String("\\n")).replace(u'\r', QLatin1String("\\r"));
        std::printf("find\t%s\t%zu\t%.1f\t%.1f\t%.1f\t%.1f\t%s\n", qPrintable(scheme.Name),
            us.size() * kRounds, first, find.median, find.p99, find.max, qPrintable(worst));

        us.clear();
        for (int i = 0; i < 3000; ++i) {
            const TMarking m = RandomMarking(s, random);
            t0 = MonotonicNs();
            const QString hint = MarkingHint(s, m.Body, m.RingCount, m.Sel);
            us.push_back(double(MonotonicNs() - t0) / 1e3);
            if (hint.size() > 200)
                return 1; // keeps the result in use
        }
        const Times hint = Summary(us);
        std::printf("hint\t%s\t%zu\t%.1f\t%.1f\t%.1f\n", qPrintable(scheme.Name), us.size(),
            hint.median, hint.p99, hint.max);
    }
    FreeElemList();
    return 0;
}
