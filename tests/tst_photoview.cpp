// SPDX-License-Identifier: GPL-3.0-or-later
// The photo view in the real window, driven as a user would: a photo opened from a file, from
// its bytes, from a decoded image, dropped on the window or pasted; the likeliest marking set in
// the window at once, another chosen in the list, a line dragged over the photo, Esc. The photos
// are drawn here: a beige resistor with yellow, violet, red and gold bands, which the colour
// tables read as 47 × 100 Ω = 4.7 kΩ ±5 %.
#include "MainOrlak.h"
#include "PhotoCanvas.h"
#include "PhotoView.h"
#include "TestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

namespace {

const QString kFourBands = QStringLiteral("  4.7 кOm ±5%\n\r");

// What a photo of a lying resistor shows: light paper, grey leads from the edges, a beige body
// with rounded ends, three bands close together from the left and the fourth set apart.
QImage DrawnResistor(const std::vector<QColor>& bands)
{
    QImage image(640, 360, QImage::Format_RGB32);
    image.fill(QColor(236, 234, 228));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 150, 155), 5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(40, 180), QPointF(600, 180));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 186, 140));
    painter.drawRoundedRect(QRectF(220, 154, 200, 52), 18, 18);
    int x = 246;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (i + 1 == bands.size() && bands.size() > 1)
            x += 30;
        painter.fillRect(QRectF(x, 155, 16, 50), bands[i]);
        x += 30;
    }
    return image;
}

QImage FourBands()
{
    return DrawnResistor(
        {QColor(235, 200, 20), QColor(120, 50, 150), QColor(200, 25, 25), QColor(190, 150, 60)});
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestPhotoView : public QObject, TWindowUnderTest
{
    Q_OBJECT

    QTemporaryDir FFolder;

    TPhotoView* View() const { return window->findChild<TPhotoView*>(QStringLiteral("dlgPhoto")); }
    QListWidget* Candidates() const
    {
        TPhotoView* view = View();
        return view ? view->findChild<QListWidget*>(QStringLiteral("lstCandidates")) : nullptr;
    }
    QString Status() const
    {
        return View()->findChild<QLabel*>(QStringLiteral("lbPhotoStatus"))->text();
    }
    std::array<int, 6> Rings() const
    {
        std::array<int, 6> sel {};
        for (int i = 0; i < 6; ++i)
            sel[std::size_t(i)] = Cb(i)->currentIndex();
        return sel;
    }
    // A file in the test's folder with those bytes.
    QString File(const QString& name, const QByteArray& bytes) const
    {
        const QString path = FFolder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Dragged over the window and dropped, as the window system delivers it; whether the window
    // took it on entering.
    bool Drop(const QMimeData& mime)
    {
        const QPoint at(300, 100);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &drop);
        return true;
    }
private slots:
    void initTestCase()
    {
        QVERIFY(FFolder.isValid());
        StartCatalogue();
    }
    void cleanupTestCase() { FreeElemList(); }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup()
    {
        window.reset();
        QApplication::clipboard()->clear();
    }

    // Each way in reads the photo with the first resistor scheme when the window shows no band
    // scheme, and sets the likeliest marking at once: the scheme picked in its list, the rings
    // in theirs.
    void readsDrawnResistor_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("shown");
        QTest::newRow("image, resistors shown") << QStringLiteral("image") << kGost;
        QTest::newRow("bytes, ceramic capacitors shown") << QStringLiteral("bytes") << kCap1;
        QTest::newRow("file, film capacitors shown") << QStringLiteral("file") << kFilm;
    }
    void readsDrawnResistor()
    {
        QFETCH(QString, way);
        QFETCH(int, shown);
        auto* cbVar = Get<QComboBox>(QStringLiteral("cbVar"));
        Choose(cbVar, shown);
        THandlerRuns runs(*window);
        if (way == u"image")
            window->OpenPhotoImage(FourBands());
        else if (way == u"bytes")
            window->OpenPhotoData(Png(FourBands()));
        else
            window->OpenPhotoFile(File(QStringLiteral("resistor.png"), Png(FourBands())));

        TPhotoView* view = View();
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QVERIFY(!view->isModal());
        QCOMPARE(view->parentWidget(), window.get());
        QVERIFY(view->isWindow());
#ifdef Q_OS_WASM
        // Wholly on the page's screen, which is just the window, whatever room the page has.
        QVERIFY2(view->screen()->geometry().contains(view->frameGeometry()),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(view->frameGeometry().x())
                           .arg(view->frameGeometry().y())
                           .arg(view->frameGeometry().width())
                           .arg(view->frameGeometry().height())));
#endif
        QVERIFY2(view->Result().Problem.isEmpty(), qPrintable(view->Result().Problem));
        QCOMPARE(cbVar->currentIndex(), kGost);
        QCOMPARE(runs[QStringLiteral("cbVar")], shown == kGost ? 0 : 1);
        QCOMPARE(Result(), kFourBands);
        QCOMPARE(Get<TUpDown>(QStringLiteral("udCount"))->Position(), 4);
        QCOMPARE(Cb(0)->currentText(), QStringLiteral("Желтый"));
        QCOMPARE(Cb(1)->currentText(), QStringLiteral("Фиолетовый"));
        QCOMPARE(Cb(3)->currentText(), QStringLiteral("Красный"));
        QCOMPARE(Cb(4)->currentText(), QStringLiteral("Золотистый"));

        QListWidget* list = Candidates();
        QVERIFY(list->count() >= 2);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY2(list->item(0)->text().startsWith(
                     QStringLiteral("4.7 кOm ±5% — Желтый, Фиолетовый, Красный, Золотистый — ")),
            qPrintable(list->item(0)->text()));
        QCOMPARE(Status(), QStringLiteral("Найден корпус; полос: 4"));
        const QString told
            = view->findChild<QWidget*>(QStringLiteral("imgPhoto"))->accessibleDescription();
        QVERIFY2(
            told.startsWith(QStringLiteral("Найден корпус; полос: 4 — Желтый ")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral(", Золотистый ")), qPrintable(told));
    }

    // The arrow keys in the list set the marking of each candidate they reach; Enter sets the
    // chosen one again after the rings were changed by hand.
    void choosesAnotherCandidate()
    {
        window->OpenPhotoImage(FourBands());
        QListWidget* list = Candidates();
        QVERIFY(list && list->count() >= 2);
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QCOMPARE(Result(), kFourBands);
        const TCandidate second = View()->Result().Candidates[1];
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(Result(), second.Text);
        QVERIFY(Result() != kFourBands);
        QCOMPARE(Rings(), second.Marking.Sel);
        QCOMPARE(Get<QComboBox>(QStringLiteral("cbVar"))->currentIndex(), second.Scheme);

        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(Result(), kFourBands);
        // Changed in the window, then chosen again with Enter in the list.
        Choose(Cb(0), Cb(0)->findText(QStringLiteral("Зеленый")));
        QVERIFY(Result() != kFourBands);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(Result(), kFourBands);
        QVERIFY(View()->isVisible());
    }

    // A photo with nothing to read says why, asks for a line, and leaves the window as it was.
    void nothingFound_data()
    {
        QTest::addColumn<QImage>("photo");
        QImage paper(480, 320, QImage::Format_RGB32);
        paper.fill(QColor(236, 234, 228));
        QTest::newRow("blank paper") << paper;
        QImage wire = paper;
        QPainter(&wire).fillRect(QRect(20, 158, 440, 4), QColor(150, 150, 155));
        QTest::newRow("a bare wire") << wire;
    }
    void nothingFound()
    {
        QFETCH(QImage, photo);
        // Four rings, the third row greyed at that count.
        auto* udCount = Get<TUpDown>(QStringLiteral("udCount"));
        Press(udCount, false);
        Press(udCount, false);
        QVERIFY(PickName(Cb(0), QStringLiteral("Желтый")));
        QVERIFY(PickName(Cb(1), QStringLiteral("Фиолетовый")));
        QVERIFY(PickName(Cb(3), QStringLiteral("Красный")));
        QVERIFY(PickName(Cb(4), QStringLiteral("Золотистый")));
        QCOMPARE(Result(), kFourBands);
        const std::array<int, 6> before = Rings();
        THandlerRuns runs(*window);
        window->OpenPhotoImage(photo);
        TPhotoView* view = View();
        QVERIFY(view && view->isVisible());
        QVERIFY(view->Result().Candidates.empty());
        QVERIFY(!view->Result().Problem.isEmpty());
        QCOMPARE(Status(), view->Result().Problem);
        auto* hint = view->findChild<QLabel*>(QStringLiteral("lbPhotoHint"));
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QStringLiteral("Проведите линию вдоль корпуса от вывода до вывода"));
        QCOMPARE(Candidates()->count(), 0);
        QCOMPARE(runs.Total(), 0);
        QCOMPARE(Rings(), before);
        QCOMPARE(Result(), kFourBands);
    }

    // Where a point of the photo view lies on the photo. The photo is shown whole, as large as
    // fits, centred; a point beside it is kept on its edge.
    void photoPoint_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPointF>("expected");
        // Scale 1/2, filling the view.
        QTest::newRow("same shape")
            << QSize(400, 300) << QSize(800, 600) << QPoint(100, 50) << QPointF(200, 100);
        // Scale 1/4 (400 / 1600): 150 high, 75 above and below.
        QTest::newRow("wider, right of the middle")
            << QSize(400, 300) << QSize(1600, 600) << QPoint(300, 150) << QPointF(1200, 300);
        QTest::newRow("wider, top left")
            << QSize(400, 300) << QSize(1600, 600) << QPoint(0, 75) << QPointF(0, 0);
        QTest::newRow("wider, above it")
            << QSize(400, 300) << QSize(1600, 600) << QPoint(10, 10) << QPointF(40, 0);
        QTest::newRow("wider, below it")
            << QSize(400, 300) << QSize(1600, 600) << QPoint(390, 290) << QPointF(1560, 600);
        // Scale 1/2 (300 / 600): 150 wide, 125 left and right.
        QTest::newRow("taller") << QSize(400, 300) << QSize(300, 600) << QPoint(200, 100)
                                << QPointF(150, 200);
        QTest::newRow("taller, left of it")
            << QSize(400, 300) << QSize(300, 600) << QPoint(60, 150) << QPointF(0, 300);
        // Scale 4 (400 / 100): 200 high, 50 above and below.
        QTest::newRow("small photo enlarged")
            << QSize(400, 300) << QSize(100, 50) << QPoint(100, 150) << QPointF(25, 25);
    }
    void photoPoint()
    {
        QFETCH(QSize, widget);
        QFETCH(QSize, photo);
        QFETCH(QPoint, at);
        QFETCH(QPointF, expected);
        QCOMPARE(PhotoPoint(widget, photo, at), expected);

        // Dragged with the mouse from the point to the widget's middle, which shows the photo's
        // middle, on a canvas of that size.
        TPhotoCanvas canvas;
        canvas.resize(widget);
        QImage image(photo, QImage::Format_RGB32);
        image.fill(Qt::white);
        canvas.SetPhoto(image);
        QSignalSpy drawn(&canvas, &TPhotoCanvas::LineDrawn);
        const QPoint middle(widget.width() / 2, widget.height() / 2);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, at);
        QTest::mouseMove(&canvas, (middle + at) / 2);
        QTest::mouseMove(&canvas, middle);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, middle);
        QCOMPARE(drawn.size(), 1);
        const QLineF line = drawn.first().first().value<QLineF>();
        QCOMPARE(line.p1(), expected);
        QCOMPARE(line.p2(), QPointF(photo.width() / 2.0, photo.height() / 2.0));
    }

    // A click is no line: nothing is read again.
    void clickIsNoLine()
    {
        TPhotoCanvas canvas;
        canvas.resize(400, 300);
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        canvas.SetPhoto(image);
        QSignalSpy drawn(&canvas, &TPhotoCanvas::LineDrawn);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(&canvas, QPoint(103, 102));
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(103, 102));
        QCOMPARE(drawn.size(), 0);
    }

    // A line dragged along the body from lead to lead reads it again there, and the marking
    // read is set in the window.
    void lineReadsAgain()
    {
        window->OpenPhotoImage(FourBands());
        TPhotoView* view = View();
        QVERIFY(view);
        Choose(Cb(0), Cb(0)->findText(QStringLiteral("Зеленый")));
        QVERIFY(Result() != kFourBands);
        auto* canvas = view->findChild<TPhotoCanvas*>(QStringLiteral("imgPhoto"));
        QVERIFY(WaitShown(view));
        // The drawn leads run along y = 180 from x = 40 to 600 of the 640 x 360 photo.
        const QRectF shown = FittedPhotoRect(canvas->size(), QSizeF(640, 360));
        const double scale = shown.width() / 640;
        const QPoint from = (shown.topLeft() + QPointF(150, 180) * scale).toPoint();
        const QPoint to = (shown.topLeft() + QPointF(490, 180) * scale).toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        QVERIFY2(view->Result().Problem.isEmpty(), qPrintable(view->Result().Problem));
        QCOMPARE(Result(), kFourBands);
    }

    // Ctrl+V opens the view with an image the clipboard holds, in whatever form, wherever the
    // focus is but in a field that takes text, which pastes text as ever.
    void paste_data()
    {
        QTest::addColumn<QString>("holds");
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("edited");
        QTest::newRow("image, in a list") << QStringLiteral("image") << false << true << QString();
        QTest::newRow("PNG bytes, in a list")
            << QStringLiteral("png") << false << true << QString();
        QTest::newRow("photo file, in a list")
            << QStringLiteral("file") << false << true << QString();
        QTest::newRow("text, in a list") << QStringLiteral("text") << false << false << QString();
        QTest::newRow("text, in the value editor")
            << QStringLiteral("text") << true << false << QStringLiteral("10k");
        QTest::newRow("image, in the value editor")
            << QStringLiteral("image") << true << false << QString();
    }
    void paste()
    {
        QFETCH(QString, holds);
        QFETCH(bool, inEditor);
        QFETCH(bool, opens);
        QFETCH(QString, edited);
        auto* mime = new QMimeData;
        if (holds == u"image")
            mime->setImageData(FourBands());
        else if (holds == u"png")
            mime->setData(QStringLiteral("image/png"), Png(FourBands()));
        else if (holds == u"file")
            mime->setUrls(
                {QUrl::fromLocalFile(File(QStringLiteral("pasted.png"), Png(FourBands())))});
        else
            mime->setText(QStringLiteral("10k"));
        QApplication::clipboard()->setMimeData(mime);
        if (inEditor) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            auto* editor = window->findChild<QLineEdit*>(QStringLiteral("edValue"));
            QTRY_COMPARE(QApplication::focusWidget(), editor);
            editor->clear();
        } else {
            Cb(1)->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), Cb(1));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(View() != nullptr, opens);
        if (opens) {
            QVERIFY(View()->isVisible());
            QCOMPARE(Result(), kFourBands);
        }
        if (inEditor)
            QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("edValue"))->text(), edited);
    }

    // A photo dropped on the window opens the view; a file that is no photo is refused on the
    // way in; a damaged photo opens the view with the reason and sets nothing.
    void drop_data()
    {
        QTest::addColumn<QString>("carries");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("read");
        QTest::newRow("photo file") << QStringLiteral("file") << true << true;
        QTest::newRow("photo file, suffix in capitals") << QStringLiteral("FILE") << true << true;
        QTest::newRow("decoded image") << QStringLiteral("image") << true << true;
        QTest::newRow("damaged photo file") << QStringLiteral("damaged") << true << false;
        QTest::newRow("text file") << QStringLiteral("text") << false << false;
        QTest::newRow("text") << QStringLiteral("words") << false << false;
    }
    void drop()
    {
        QFETCH(QString, carries);
        QFETCH(bool, taken);
        QFETCH(bool, read);
        QVERIFY(window->acceptDrops());
        const QString before = Result();
        QMimeData mime;
        if (carries == u"file")
            mime.setUrls(
                {QUrl::fromLocalFile(File(QStringLiteral("dropped.png"), Png(FourBands())))});
        else if (carries == u"FILE")
            mime.setUrls(
                {QUrl::fromLocalFile(File(QStringLiteral("DROPPED.PNG"), Png(FourBands())))});
        else if (carries == u"image")
            mime.setImageData(FourBands());
        else if (carries == u"damaged")
            mime.setUrls({QUrl::fromLocalFile(
                File(QStringLiteral("damaged.png"), Png(FourBands()).left(300)))});
        else if (carries == u"text")
            mime.setUrls({QUrl::fromLocalFile(File(QStringLiteral("notes.txt"), "4k7 5%"))});
        else
            mime.setText(QStringLiteral("4k7"));
        QCOMPARE(Drop(mime), taken);
        QCOMPARE(View() != nullptr, taken);
        if (!taken)
            return;
        QVERIFY(View()->isVisible());
        if (read) {
            QCOMPARE(Result(), kFourBands);
            return;
        }
        QCOMPARE(Result(), before);
        QCOMPARE(Candidates()->count(), 0);
        QVERIFY(!Status().isEmpty());
        QCOMPARE(View()->findChild<QWidget*>(QStringLiteral("imgPhoto"))->accessibleDescription(),
            Status());
    }

    // The view is reached by the keyboard alone: the list first, Tab to each button, Esc closes
    // it. Each of its controls is named for a screen reader. A second photo reuses it.
    void keyboardAndNames()
    {
        window->OpenPhotoImage(FourBands());
        QPointer<TPhotoView> view = View();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowActive(view));
        QListWidget* list = Candidates();
        auto* open = view->findChild<QPushButton*>(QStringLiteral("btnPhotoOpen"));
        auto* close = view->findChild<QPushButton*>(QStringLiteral("btnPhotoClose"));
        QCOMPARE(open->text(), QStringLiteral("Открыть другое фото…"));
        QCOMPARE(close->text(), QStringLiteral("Закрыть"));
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), open);
        QTest::keyClick(open, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), close);
        QTest::keyClick(close, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);

        for (QWidget* control : view->findChildren<QWidget*>()) {
            if (control->focusPolicy() == Qt::NoFocus && control->objectName() != u"imgPhoto")
                continue;
            if (control->parentWidget() != view) // the list's own viewport and scroll bars
                continue;
            QVERIFY2(!control->accessibleName().isEmpty() || qobject_cast<QPushButton*>(control),
                qPrintable(control->objectName()));
            QVERIFY2(
                !control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
        }

        window->OpenPhotoImage(FourBands());
        QCOMPARE(View(), view.data());
        QCOMPARE(window->findChildren<TPhotoView*>().size(), 1);

        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!view);
        QCOMPARE(Result(), kFourBands);
        // The keyboard back in the window, where the user was.
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
    }

    // In a browser page, whose screen is just the window: the view opens below the window where
    // the page can grow by room enough for it, else over the whole screen, and never beyond it;
    // its list shows two rows at least, and scrolls. Closed, it gives the page's room back. The
    // page here is 1100 CSS pixels wide and as tall as each row says, the screen 608 x 217 at
    // scale 1 with the page's margin of 16 below it.
    void fitsThePage_data()
    {
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<QRect>("expected");
        // The list's rows in sight at least.
        QTest::addColumn<int>("rows");
        // 884 - 217 = 667 pixels free, of which the view wants 600.
        QTest::newRow("desktop browser") << 900 << QRect(0, 217, 608, 600) << 6;
        // 441 - 217 = 224, the room a 800 x 600 browser window leaves: less than the view's two
        // rows of the list, its buttons and a useful photo take, so the view covers the window.
        QTest::newRow("small page") << 457 << QRect(0, 0, 608, 441) << 2;
        // 784 - 217 = 567 free: all of it below.
        QTest::newRow("800 x 800 page") << 800 << QRect(0, 217, 608, 567) << 2;
        // 344 - 217 = 127 free: too little below, the screen grows and the view covers it.
        QTest::newRow("phone held sideways") << 360 << QRect(0, 0, 608, 344) << 2;
        // No room at all: a page the window fills (a low one, or one laid out for a phone), where
        // the view is squeezed to the screen.
        QTest::newRow("window fills the page") << 217 << QRect(0, 0, 608, 217) << 1;
    }
    void fitsThePage()
    {
#ifndef Q_OS_WASM
        QSKIP("a browser page's screen only");
#else
        QFETCH(int, pageHeight);
        QFETCH(QRect, expected);
        QFETCH(int, rows);
        emscripten::val page = emscripten::val::global("window");
        const emscripten::val realHeight = page["innerHeight"];
        // The page's height as the browser reports it (a property a page may replace).
        page.set("innerHeight", pageHeight);
        window->OpenPhotoImage(FourBands());
        page.set("innerHeight", realHeight);
        QPointer<TPhotoView> view = View();
        QVERIFY(view);
        QTRY_COMPARE(view->geometry(), expected);
        QCOMPARE(view->screen()->geometry(), QRect(0, 0, 608, expected.bottom() + 1));
        if (expected.top() > 0)
            QCOMPARE(window->geometry(), QRect(0, 0, 608, 217));
        QListWidget* list = Candidates();
        QVERIFY(list->isVisible());
        // Once laid out for the geometry given.
        QTRY_VERIFY2(list->viewport()->height() >= rows * list->sizeHintForRow(0),
            qPrintable(QString::number(list->viewport()->height())));
        if (list->viewport()->height() < list->count() * list->sizeHintForRow(0))
            QVERIFY(list->verticalScrollBar()->maximum() > 0);
        for (auto* button : view->findChildren<QPushButton*>())
            QVERIFY(view->rect().contains(button->geometry()));

        view->close();
        QTRY_VERIFY(!view);
        QTRY_COMPARE(window->screen()->geometry(), QRect(0, 0, 608, 217));
        QTRY_VERIFY(window->isFullScreen());
        QCOMPARE(window->geometry(), QRect(0, 0, 608, 217));
#endif
    }

    // Ctrl+O and the result box's menu ask for a file without waiting; the file chosen is read.
    void opensFileDialog_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Ctrl+O, a file chosen") << false << true;
        QTest::newRow("Ctrl+O, cancelled") << false << false;
        QTest::newRow("menu, a file chosen") << true << true;
    }
    void opensFileDialog()
    {
#ifdef Q_OS_WASM
        QSKIP("a page asks the browser's own file picker, which scripts/check_web.py opens");
#endif
        QFETCH(bool, fromMenu);
        QFETCH(bool, chosen);
        const QString path = File(QStringLiteral("chosen.png"), Png(FourBands()));
        if (fromMenu) {
            auto* lbResult = Get<QLabel>(QStringLiteral("lbResult"));
            const QPoint at = lbResult->rect().center();
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, lbResult->mapToGlobal(at));
            QApplication::sendEvent(lbResult, &click);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* entry = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->text() == u"Прочитать с фото…")
                    entry = a;
            }
            QVERIFY(entry);
            QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
            QVERIFY(WaitShown(menu));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        }
        QPointer<QFileDialog> dialog;
        QTRY_VERIFY((dialog = window->findChild<QFileDialog*>(QStringLiteral("dlgPhotoFile"))));
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(dialog->nameFilters().first().contains(QStringLiteral("*.png")));
        QCOMPARE(View(), nullptr);
        if (chosen) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog.data())->accept();
            QVERIFY(View());
            QCOMPARE(Result(), kFourBands);
        } else {
            dialog->reject();
            QCOMPARE(View(), nullptr);
        }
        QTRY_VERIFY(!dialog);
    }
};

QTEST_MAIN(TestPhotoView)
#include "tst_photoview.moc"
