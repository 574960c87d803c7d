// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the window shows fits its control, with the fonts the platform gives for "Times New
// Roman" (Liberation Serif, metric-compatible, on Linux and in the Windows tests): each label's
// lines in its width and height, the check box's caption, the result box's title, and the
// chosen entry of each list beside its swatch and arrow. Walked over every scheme, package and
// ring count, with every colour of every ring in turn, in every language the program speaks.
// And every letter of every text shown, tips and theory included, is drawn by a real font: none
// falls back to the missing-glyph box (Times New Roman has no Chinese or Japanese letters; the
// system's fonts must).
#include "TestSupport.h"
#include "TextFit.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

class TestTextFit : public QObject, TWindowUnderTest
{
    Q_OBJECT

    QStringList overflows;

    void CheckGlyphs(const QWidget& widget, const QString& text, const QFont& font)
    {
        const QStringList missing = MissingGlyphs(font, text);
        if (!missing.isEmpty())
            overflows << QStringLiteral("%1 «%2»: no font draws %3")
                             .arg(widget.objectName(), text, missing.join(QStringLiteral(", ")));
    }

    void CheckAll()
    {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                overflows << LabelOverflow(*label);
                CheckGlyphs(*label, label->text(), label->font());
            }
        }
        for (const QComboBox* combo : window->findChildren<QComboBox*>()) {
            overflows << ComboOverflow(*combo);
            CheckGlyphs(*combo, combo->currentText(), combo->font());
        }
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->toolTip().isEmpty())
                CheckGlyphs(*widget, widget->toolTip(), QToolTip::font());
        }
        overflows.removeAll(QString());
    }

private slots:
    void initTestCase() { StartCatalogue(); }
    void cleanupTestCase() { FreeElemList(); }
    void init() { overflows.clear(); }
    void cleanup() { window.reset(); }

    void captions_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : AvailableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // The fixed captions: the check box beside its box, the result box's title above its frame.
    void captions()
    {
        QFETCH(QString, language);
        QVERIFY(UseLanguage(language));
        QVERIFY(OpenWindow());
        auto* theory = Get<QCheckBox>(QStringLiteral("cbTheory"));
        QVERIFY2(theory->sizeHint().width() <= theory->width(),
            qPrintable(QStringLiteral("«%1» needs %2, has %3")
                           .arg(theory->text())
                           .arg(theory->sizeHint().width())
                           .arg(theory->width())));
        auto* box = Get<QGroupBox>(QStringLiteral("gbResult"));
        const int title = QFontMetrics(box->font()).horizontalAdvance(box->title());
        QVERIFY2(title <= box->width(), qPrintable(box->title()));
        CheckGlyphs(*theory, theory->text(), theory->font());
        CheckGlyphs(*box, box->title(), box->font());
        QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(u'\n')));
    }

    // Every scheme's theory, and each scheme's name in the list, drawn with real letters.
    void theoryLetters_data() { captions_data(); }
    void theoryLetters()
    {
        QFETCH(QString, language);
        QVERIFY(UseLanguage(language));
        QVERIFY(OpenWindow());
        auto* list = Get<QComboBox>(QStringLiteral("cbVar"));
        Get<QCheckBox>(QStringLiteral("cbTheory"))->click();
        for (int s = 0; s < list->count(); ++s) {
            Choose(list, s);
            CheckGlyphs(*list, list->itemText(s), list->font());
            const auto* memo = Get<QPlainTextEdit>(QStringLiteral("memTheory"));
            QVERIFY(!memo->toPlainText().isEmpty());
            CheckGlyphs(*memo, memo->toPlainText(), memo->font());
        }
        QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(u'\n')));
    }

    void everyScheme_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("scheme");
        for (const QString& language : AvailableLanguages()) {
            for (int s = 0; s < ElemList->Count(); ++s)
                QTest::addRow("%s, %d", qPrintable(language), s) << language << s;
        }
    }
    void everyScheme()
    {
        QFETCH(QString, language);
        QFETCH(int, scheme);
        QVERIFY(UseLanguage(language));
        QVERIFY(OpenWindow());
        Choose(Get<QComboBox>(QStringLiteral("cbVar")), scheme);
        // Each ring's label and list show every text they can, and the result each reading.
        WalkShownScheme([this] { CheckAll(); }, [this](int) { CheckAll(); });
        overflows.removeDuplicates();
        QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(u'\n')));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
