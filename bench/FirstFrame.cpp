// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstFrame.h"

#include "Clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

// The peak resident memory of this process so far, in KiB (VmHWM), or -1.
long PeakRssKib()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kib = std::atol(line + 6);
            break;
        }
    }
    std::fclose(status);
    return kib;
}

// The processor time this process has used so far (user and system), in ms. Unlike the time
// since the process was created it leaves out the time spent waiting for a core, which on a
// shared machine scatters the start-up times more than the start-up itself differs.
double CpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms
        = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Catches the first paint event of the window. The window and all its children are painted
// and flushed within the same dispatch, so a call queued from there runs once the whole frame
// is out.
class TFirstFrame : public QObject
{
public:
    explicit TFirstFrame(QWidget& window)
        : FWindow(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!FSeen && watched == &FWindow && event->type() == QEvent::Paint) {
            FSeen = true;
            QMetaObject::invokeMethod(this, &TFirstFrame::Done, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Done()
    {
        Mark("frame");
        std::printf("peak_kib %ld\ncpu_ms %.3f\nsize %dx%d\n", PeakRssKib(), CpuMs(),
            FWindow.width(), FWindow.height());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget& FWindow;
    bool FSeen = false;
};

} // namespace

int ShowUntilFirstFrame(QWidget& window)
{
    Mark("shown");
    TFirstFrame watch(window);
    window.show();
    return QCoreApplication::exec();
}
