// SPDX-License-Identifier: GPL-3.0-or-later
// The compact arrangement for a phone: chosen where the designed window does not fit at full size
// or the screen is a phone turned sideways, and there every control a finger's size (44 by 44 at
// least, in CSS pixels, which are the window's logical pixels in a page), no text under 14 pixels
// (16 in lists and fields, which a phone would zoom into), every text fitting its control, nothing
// lying over anything else or past the screen's sides, in every language, every scheme, package
// and ring count. Run at the device pixel ratios phones have (CTest runs it again with
// QT_SCALE_FACTOR 2 and 3). And the designed window comes back whole when there is room again.
#include "Arrangement.h"
#include "PhotoFixture.h"
#include "TestSupport.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScroller>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#include <string>
#endif

namespace {

// In a browser the window fills the page's screen: the test page's screen made the size of the
// page asked for, as the program's page gives the compact window the whole viewport. Elsewhere
// the window takes any size.
void UsePage([[maybe_unused]] QSize size)
{
#ifdef Q_OS_WASM
    emscripten::val canvas = emscripten::val::module_property("qtContainerElements")[0];
    canvas["style"].set("width", std::to_string(size.width()) + "px");
    canvas["style"].set("height", std::to_string(size.height()) + "px");
    emscripten::val::module_property("qtResizeContainerElement")(canvas);
    QCoreApplication::processEvents();
#endif
}

// Phones as browsers give their pages: upright, a large one, and turned sideways.
const QSize kPhones[] {{360, 640}, {390, 844}, {844, 390}};

QString SizeName(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

bool TakesTouch(const QWidget& w)
{
    return qobject_cast<const QComboBox*>(&w) || qobject_cast<const TUpDown*>(&w)
        || qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w);
}

// Where a control's text is typed or picked from a list: a phone zooms into it below 16 pixels.
bool IsField(const QWidget& w)
{
    return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QLineEdit*>(&w);
}

bool ShowsText(const QWidget& w)
{
    if (auto* label = qobject_cast<const QLabel*>(&w))
        return !label->text().isEmpty();
    return IsField(w) || qobject_cast<const QAbstractButton*>(&w)
        || qobject_cast<const QGroupBox*>(&w);
}

} // namespace

class TestCompactLayout : public QObject, TWindowUnderTest
{
    Q_OBJECT

    QStringList faults;

    bool OpenCompact(QSize phone)
    {
        UsePage(phone);
        window = std::make_unique<TVemto>();
        window->ArrangeFor(phone);
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get()) && window->Compact()
            && window->size() == phone;
    }

    void CheckAll()
    {
        const QRect screen = window->rect();
        QList<QWidget*> shown;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window.get()) || w->objectName().isEmpty())
                continue;
            const QString name = w->objectName();
            const QRect at(w->mapTo(window.get(), QPoint(0, 0)), w->size());
            if (TakesTouch(*w) && (w->width() < 44 || w->height() < 44))
                faults << QStringLiteral("%1 is %2x%3").arg(name).arg(w->width()).arg(w->height());
            if (ShowsText(*w)) {
                const int px = QFontInfo(w->font()).pixelSize();
                if (px < (IsField(*w) ? 16 : 14))
                    faults << QStringLiteral("%1 text %2 px").arg(name).arg(px);
            }
            if (at.left() < screen.left() || at.right() > screen.right())
                faults << QStringLiteral("%1 at %2..%3, past the screen's sides")
                              .arg(name)
                              .arg(at.left())
                              .arg(at.right());
            if (auto* label = qobject_cast<QLabel*>(w))
                faults << LabelOverflow(*label);
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                faults << ComboOverflow(*combo);
            }
            if (auto* button = qobject_cast<QAbstractButton*>(w);
                button && button->sizeHint().width() > button->width())
                faults << QStringLiteral("%1 «%2» needs %3, has %4")
                              .arg(name, button->text())
                              .arg(button->sizeHint().width())
                              .arg(button->width());
            if (auto* box = qobject_cast<QGroupBox*>(w);
                box && QFontMetrics(box->font()).horizontalAdvance(box->title()) > box->width())
                faults << QStringLiteral("%1's title «%2»").arg(name, box->title());
            if (w->parentWidget() == window.get())
                shown << w;
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    faults << QStringLiteral("%1 over %2")
                                  .arg(shown[i]->objectName(), shown[j]->objectName());
            }
        }
        faults.removeAll(QString());
    }

private slots:
    void initTestCase() { StartCatalogue(); }
    void cleanupTestCase() { FreeElemList(); }
    void init() { faults.clear(); }
    void cleanup()
    {
        window.reset();
        UsePage(TVemto::DesignedSize());
    }

    void arrangement_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("compact");
        const QSize designed = TVemto::DesignedSize();
        QTest::newRow("phone upright") << QSize(360, 640) << true;
        QTest::newRow("large phone upright") << QSize(390, 844) << true;
        QTest::newRow("phone sideways") << QSize(844, 390) << true;
        QTest::newRow("narrow browser window") << QSize(designed.width() - 1, 900) << true;
        QTest::newRow("just wide enough") << QSize(designed.width(), 900) << false;
        QTest::newRow("just high enough") << QSize(1280, kCompactBelowHeight) << false;
        QTest::newRow("tablet upright") << QSize(768, 1024) << false;
        QTest::newRow("tablet sideways") << QSize(1024, 768) << false;
        QTest::newRow("desktop") << QSize(1920, 1080) << false;
    }
    void arrangement()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, compact);
        QCOMPARE(ArrangementFor(screen, TVemto::DesignedSize()) == TArrangement::Compact, compact);
    }

    void everyScheme_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("phone");
        QTest::addColumn<int>("scheme");
        for (const QString& language : AvailableLanguages()) {
            for (const QSize phone : kPhones) {
                for (int s = 0; s < ElemList->Count(); ++s)
                    QTest::addRow(
                        "%s, %s, %d", qPrintable(language), qPrintable(SizeName(phone)), s)
                        << language << phone << s;
            }
        }
    }
    void everyScheme()
    {
        QFETCH(QString, language);
        QFETCH(QSize, phone);
        QFETCH(int, scheme);
        QVERIFY(UseLanguage(language));
        QVERIFY(OpenCompact(phone));
        Choose(Get<QComboBox>(QStringLiteral("cbVar")), scheme);
        // The hint under a complete reading, and the value editor open over the result.
        Choose(Cb(0), 1);
        QMetaObject::invokeMethod(window.get(), [this] {
            for (QAction* action : window->actions()) {
                if (action->shortcuts().contains(QKeySequence(Qt::Key_F2)))
                    action->trigger();
            }
        });
        CheckAll();
        QTest::keyClick(Get<QLineEdit>(QStringLiteral("edValue")), Qt::Key_Escape);
        // The open lists' entries a finger's height.
        for (QComboBox* list : {Get<QComboBox>(QStringLiteral("cbVar")), Cb(0)}) {
            list->showPopup();
            const int high = list->view()->visualRect(list->model()->index(1, 0)).height();
            if (high < 44)
                faults << QStringLiteral("%1's open entries %2 px high")
                              .arg(list->objectName())
                              .arg(high);
            list->hidePopup();
        }
        WalkShownScheme([this] { CheckAll(); }, [this](int) { CheckAll(); });
        // The theory lies over the picture and the rows, the commands still reachable.
        Get<QCheckBox>(QStringLiteral("cbTheory"))->click();
        CheckAll();
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // With room again (a browser window made wide) every control is back as designed.
    void designedAgain()
    {
        QVERIFY(UseLanguage(QStringLiteral("ru")));
        TVemto designed;
        QVERIFY(OpenCompact(QSize(360, 640)));
        UsePage(TVemto::DesignedSize());
        window->ArrangeFor(QSize(1280, 800));
        QVERIFY(!window->Compact());
        QCOMPARE(window->size(), TVemto::DesignedSize());
        for (const QWidget* w : designed.findChildren<QWidget*>()) {
            if (w->objectName().isEmpty())
                continue;
            const auto* now = window->findChild<QWidget*>(w->objectName());
            QVERIFY2(now, qPrintable(w->objectName()));
            QCOMPARE(now->geometry(), w->geometry());
            QCOMPARE(now->font(), w->font());
            QCOMPARE(now->isVisibleTo(window.get()), w->isVisibleTo(&designed));
        }
    }

    // Taller than the phone, the content scrolls: its last row comes into view.
    void scrolls()
    {
        QVERIFY(UseLanguage(QStringLiteral("ru")));
        QVERIFY(OpenCompact(QSize(360, 520)));
        Choose(Get<QComboBox>(QStringLiteral("cbVar")), kGost);
        auto* last = Get<QWidget>(QStringLiteral("btnValue"));
        QVERIFY(last->geometry().bottom() > window->height());
        QScroller::scroller(window.get())->scrollTo(QPointF(0, 10000), 0);
        QTRY_VERIFY(last->geometry().bottom() < window->height());
        QVERIFY(Get<QWidget>(QStringLiteral("cbVar"))->geometry().top() < 0);
    }

    // A finger rests where it tapped: no tip opens over the control in the compact window, where
    // the designed one shows it.
    void noTips_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::newRow("designed") << false;
        QTest::newRow("compact") << true;
    }
    void noTips()
    {
        QFETCH(bool, compact);
        QVERIFY(UseLanguage(QStringLiteral("ru")));
        QVERIFY(compact ? OpenCompact(QSize(390, 844)) : OpenWindow());
        QTRY_VERIFY(!QToolTip::isVisible());
        Choose(Cb(0), 5);
        QWidget* label = Lb(0);
        const QPoint at = label->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, label->mapToGlobal(at));
        QApplication::sendEvent(label, &help);
        QCOMPARE(QToolTip::isVisible(), !compact);
        QToolTip::hideText();
    }

    // The photo view opened from the compact window is sized for a finger too.
    void photoView()
    {
        QVERIFY(UseLanguage(QStringLiteral("ru")));
        QVERIFY(OpenCompact(QSize(390, 844)));
        const TFixture photo = DrawPhotoFixture({.Bands = {pcYellow, pcViolet, pcRed, pcGold}});
        QVERIFY(!photo.Image.isNull());
        window->OpenPhotoImage(photo.Image);
        QWidget* view = nullptr;
        QTRY_VERIFY(
            (view = window->findChild<QWidget*>(QStringLiteral("dlgPhoto"))) && view->isVisible());
        auto* list = view->findChild<QListWidget*>(QStringLiteral("lstCandidates"));
        QVERIFY(list && list->count() > 1);
        QVERIFY2(list->visualItemRect(list->item(1)).height() >= 44,
            qPrintable(QString::number(list->visualItemRect(list->item(1)).height())));
        for (QWidget* w : view->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(view))
                continue;
            if (qobject_cast<QAbstractButton*>(w) && (w->width() < 44 || w->height() < 44))
                faults << QStringLiteral("%1 is %2x%3")
                              .arg(w->objectName())
                              .arg(w->width())
                              .arg(w->height());
            if (ShowsText(*w) && QFontInfo(w->font()).pixelSize() < 14)
                faults << QStringLiteral("%1 text %2 px")
                              .arg(w->objectName())
                              .arg(QFontInfo(w->font()).pixelSize());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        view->close();
    }

    // A finger held on the result opens its menu, as a right click does.
    void longPress()
    {
        QVERIFY(UseLanguage(QStringLiteral("ru")));
#ifdef Q_OS_WASM
        QSKIP("the hold is timed, and a page runs its timers only between the test's steps, "
              "in the browser's own event loop");
#endif
        QVERIFY(OpenCompact(QSize(390, 844)));
        auto* result = Get<QLabel>(QStringLiteral("lbResult"));
        QTest::mousePress(result, Qt::LeftButton, {}, result->rect().center());
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(menu->actions().size(), 3);
        // Its entries a finger's height, and within the phone's width.
        const QRect first = menu->actionGeometry(menu->actions().constFirst());
        QVERIFY2(first.height() >= 44, qPrintable(QString::number(first.height())));
        QVERIFY2(menu->width() <= window->width(), qPrintable(QString::number(menu->width())));
        menu->close();
        QTest::mouseRelease(result, Qt::LeftButton, {}, result->rect().center());
    }
};

QTEST_MAIN(TestCompactLayout)
#include "tst_compactlayout.moc"
