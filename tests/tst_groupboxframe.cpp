// SPDX-License-Identifier: GPL-3.0-or-later
// The group box frame of Qt's Fusion style, drawn from the copy the program puts in place at
// start: the same pixels as when Qt reads the picture itself, without the image format plugins
// that Qt's own reading loads.
#include "GroupBoxFrame.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPixmapCache>
#include <QStyle>
#include <QTest>

namespace {

// Whether an image format plugin has been loaded, where Qt loads them from files at run time
// (Linux). A static Qt (the Windows build) links them in: nothing to load, nothing to spare.
bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly | QIODevice::Text)
        && maps.readAll().contains("/imageformats/");
}

constexpr bool kPluginsLoadedAtRunTime =
#ifdef Q_OS_LINUX
    true;
#else
    false;
#endif

// The result box as the window has it: its size and title.
QImage DrawnBox()
{
    QGroupBox box(QStringLiteral(" Получился номинал: "));
    box.resize(249, 73);
    return box.grab().toImage();
}

} // namespace

class TestGroupBoxFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        // Windows draws with its own style; the frame is Fusion's, which a user may choose.
        QApplication::setStyle(QStringLiteral("fusion"));
#endif
        QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    }

    void drawnAsQtDrawsIt()
    {
        QVERIFY(!ImagePluginLoaded());
        PreloadGroupBoxFrame();
        const QImage preloaded = DrawnBox();
        QVERIFY(!ImagePluginLoaded());

        QPixmapCache::clear(); // Qt reads the picture itself again
        const QImage byQt = DrawnBox();
        QCOMPARE(ImagePluginLoaded(), kPluginsLoadedAtRunTime); // what the preloaded copy spares
        QCOMPARE(preloaded, byQt);
    }
};

QTEST_MAIN(TestGroupBoxFrame)
#include "tst_groupboxframe.moc"
