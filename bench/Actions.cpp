// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one user action in the real main window: the handler that the action's signal
// runs, and with it the repaint it causes. Prints one tab-separated line per action:
//   action  repetitions  median_handler_us  median_with_repaint_us  p90_with_repaint_us
#include "Clock.h"
#include "Element.h"
#include "MainOrlak.h"
#include "UpDown.h"
#include "Value.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Counts paint events of the window, to make sure every action was followed by a repaint.
class TPaintCount : public QObject
{
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

double Quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * double(v.size() - 1) + 0.5)];
}

class TBench
{
public:
    explicit TBench(TVemto& window)
        : FWindow(window)
    {
        window.installEventFilter(&FPaints);
    }

    // Runs `action(i)` `reps` times, each followed by the repaint it queued.
    bool Measure(const char* name, int reps, const std::function<void(int)>& action)
    {
        std::vector<double> handler;
        std::vector<double> total;
        for (int i = 0; i < reps; ++i) {
            const int paintsBefore = FPaints.Paints;
            const long long t0 = MonotonicNs();
            action(i);
            const long long t1 = MonotonicNs();
            QCoreApplication::sendPostedEvents();
            const long long t2 = MonotonicNs();
            if (FPaints.Paints == paintsBefore) {
                std::fprintf(stderr, "bench_actions: %s #%d caused no repaint\n", name, i);
                return false;
            }
            handler.push_back(double(t1 - t0) / 1e3);
            total.push_back(double(t2 - t0) / 1e3);
        }
        std::printf("%s\t%d\t%.1f\t%.1f\t%.1f\n", name, reps, Quantile(handler, 0.5),
            Quantile(total, 0.5), Quantile(total, 0.9));
        std::fflush(stdout);
        return true;
    }

    template <typename T> T* Get(const QString& name) const { return FWindow.findChild<T*>(name); }

private:
    TVemto& FWindow;
    TPaintCount FPaints;
};

// What a pick in a list does: the list takes the entry, then reports the user's choice.
void Pick(QComboBox* combo, int item)
{
    combo->setCurrentIndex(item);
    emit combo->activated(item);
}

// One user step of an up-down towards the other end of its range, turning at either end.
void Step(TUpDown* ud, int& direction)
{
    if (ud->Position() + direction > ud->Max() || ud->Position() + direction < ud->Min())
        direction = -direction;
    ud->StepTo(ud->Position() + direction);
}

bool Run(TVemto& window)
{
    TBench bench(window);
    auto* cbVar = bench.Get<QComboBox>(QStringLiteral("cbVar"));
    auto* udCount = bench.Get<TUpDown>(QStringLiteral("udCount"));
    auto* udImg = bench.Get<TUpDown>(QStringLiteral("udImg"));
    QComboBox* cb[6];
    for (int r = 0; r < 6; ++r)
        cb[r] = bench.Get<QComboBox>(QStringLiteral("cb%1").arg(r));

    // The resistor scheme with its long package and six rings: every row takes part.
    Pick(cbVar, 0);
    udCount->StepTo(udCount->Max());
    QCoreApplication::sendPostedEvents();

    // Colour picks go round the rows; each pick changes its row's colour.
    const bool ok = bench.Measure("colour pick", 3000, [&](int i) {
        QComboBox* combo = cb[i % 6];
        Pick(combo, 1 + (i / 6) % (combo->count() - 1));
    }) && bench.Measure("ring-count step", 2000, [&, direction = -1](int) mutable {
        Step(udCount, direction);
    }) && bench.Measure("package step", 1000, [&, direction = 1](int) mutable {
        Step(udImg, direction);
    }) && bench.Measure("scheme switch", 800, [&](int i) {
        Pick(cbVar, (i + 1) % cbVar->count());
    });
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    BuildElemList();
    bool ok = false;
    {
        QApplication app(argc, argv);
        SetDecimalSeparator(SystemDecimalSeparator());
        TVemto window;
        window.show();
        ok = QTest::qWaitForWindowExposed(&window) && Run(window);
    }
    FreeElemList();
    return ok ? 0 : 1;
}
