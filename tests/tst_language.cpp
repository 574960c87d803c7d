// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: which one a user gets, and that everything the window says (what is
// shown, the tool tips, what a screen reader hears, the menus, the theory, the value editor's
// messages) is in it. English must hold no Russian letter anywhere; Russian, the program's own
// language, must read exactly as without any translation installed.
#include "Language.h"
#include "SchemeReading.h"
#include "TestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <vector>

namespace {

// Russian, then the translations by code.
const QStringList kLanguages {"ru", "de", "en", "es", "fr", "it", "ja", "pl", "pt", "uk", "zh"};

bool HasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

} // namespace

class TestLanguage : public QObject, TWindowUnderTest
{
    Q_OBJECT

    // The English walk's texts, kept for the tests that read them after the first walk.
    QStringList englishTexts;

    // Every text the window offers a user or a screen reader now, each marked with where it is.
    QStringList TextsNow() const
    {
        QStringList texts {QStringLiteral("title: ") + window->windowTitle()};
        auto add = [&texts](const QObject* where, const QString& what, const QString& text) {
            if (!text.isEmpty())
                texts << where->objectName() + u' ' + what + QStringLiteral(": ") + text;
        };
        // A tool tip or a menu shown on the way may come and go among the window's children.
        QList<QPointer<QWidget>> widgets;
        for (QWidget* w : window->findChildren<QWidget*>())
            widgets << w;
        for (QWidget* w : widgets) {
            if (!w || w->objectName().isEmpty() || w->isHidden())
                continue;
            add(w, QStringLiteral("name"), w->accessibleName());
            add(w, QStringLiteral("description"), w->accessibleDescription());
            add(w, QStringLiteral("tip"), Tip(w));
            if (auto* label = qobject_cast<QLabel*>(w))
                add(w, QStringLiteral("text"), label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                add(w, QStringLiteral("text"), button->text());
            if (auto* box = qobject_cast<QGroupBox*>(w))
                add(w, QStringLiteral("title"), box->title());
            if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
                add(w, QStringLiteral("text"), memo->toPlainText());
                add(w, QStringLiteral("menu"), MenuTexts(memo->createStandardContextMenu()));
            }
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                add(w, QStringLiteral("text"), edit->text());
                add(w, QStringLiteral("placeholder"), edit->placeholderText());
                add(w, QStringLiteral("menu"), MenuTexts(edit->createStandardContextMenu()));
            }
            if (auto* list = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < list->count(); ++i)
                    add(w, QStringLiteral("entry"), list->itemText(i));
            }
        }
        for (const QAction* action : window->actions()) {
            texts << QStringLiteral("command: ") + action->text() + QStringLiteral(" / ")
                    + action->toolTip() + QStringLiteral(" / ")
                    + action->shortcut().toString(QKeySequence::NativeText);
        }
        return texts;
    }

    // The tool tip a control shows when the pointer rests on it.
    static QString Tip(QWidget* control)
    {
        const QString none = QStringLiteral("(none)");
        QToolTip::showText(QPoint(), none);
        const QPoint at = control->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &help);
        return QToolTip::text() == none ? QString() : QToolTip::text();
    }

    static QString MenuTexts(QMenu* menu)
    {
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
        delete menu; // made for this call, owned by no one
        return texts.join(QStringLiteral(" | "));
    }

    // Types `text` into the value editor and gives it with Enter.
    void EnterValue(const QString& text)
    {
        QTest::keyClick(window.get(), Qt::Key_F2);
        auto* editor = Get<QLineEdit>(QStringLiteral("edValue"));
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // The whole window's texts over every scheme, package and ring count with every colour of
    // every ring, the theory shown, and the value editor with a value it finds exactly, one it
    // can only come near, and a text it cannot read.
    QStringList Walk()
    {
        QStringList texts = TextsNow();
        auto* cbVar = Get<QComboBox>(QStringLiteral("cbVar"));
        auto* theory = Get<QCheckBox>(QStringLiteral("cbTheory"));
        for (int scheme = 0; scheme < cbVar->count(); ++scheme) {
            Choose(cbVar, scheme);
            WalkShownScheme([&] { texts << TextsNow(); },
                [&](int ring) { texts << Result() << Lb(ring)->text() << Tip(Lb(ring)); });
            theory->click();
            texts << TextsNow();
            theory->click();
            for (const char* value : {"2k2 1%", "4.75k 5%", "4k7 xyz"}) {
                EnterValue(QString::fromLatin1(value));
                texts << TextsNow();
            }
            QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
            texts << QApplication::clipboard()->text();
        }
        return texts;
    }

    // The English walk's texts in englishTexts, walked now unless they are there already;
    // whether they are.
    bool WalkInEnglish()
    {
        if (englishTexts.isEmpty() && UseLanguage(QStringLiteral("en")) && OpenWindow())
            englishTexts = Walk();
        window.reset();
        return !englishTexts.isEmpty();
    }

private slots:
    void initTestCase() { StartCatalogue(); }
    void cleanupTestCase()
    {
        InstallLanguage(QStringLiteral("ru"));
        FreeElemList();
    }
    void cleanup()
    {
        window.reset();
        SetDecimalSeparator(QLatin1Char('.'));
    }

    void availableLanguages() { QCOMPARE(AvailableLanguages(), kLanguages); }

    void chooseLanguage_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Russian") << QStringList {"ru-RU", "ru"} << "ru";
        QTest::newRow("English") << QStringList {"en-US", "en"} << "en";
        QTest::newRow("British English before Russian") << QStringList {"en-GB", "ru"} << "en";
        QTest::newRow("German, then Russian") << QStringList {"de-DE", "de", "ru"} << "de";
        QTest::newRow("Austrian German") << QStringList {"de-AT", "en-US", "ru"} << "de";
        QTest::newRow("Dutch, then French") << QStringList {"nl-BE", "fr-BE"} << "fr";
        QTest::newRow("only languages it lacks") << QStringList {"nl-NL", "ko"} << "en";
        QTest::newRow("Brazilian Portuguese") << QStringList {"pt-BR"} << "pt";
        QTest::newRow("European Portuguese") << QStringList {"pt-PT"} << "pt";
        QTest::newRow("Simplified Chinese") << QStringList {"zh-CN", "zh-Hans-CN"} << "zh";
        // Traditional Chinese readers get the simplified translation: its letters and terms are
        // far nearer to them than English.
        QTest::newRow("Chinese in Taiwan") << QStringList {"zh-TW", "zh-Hant-TW"} << "zh";
        QTest::newRow("Chinese in Hong Kong") << QStringList {"zh-HK", "en-GB"} << "zh";
        QTest::newRow("Japanese") << QStringList {"ja-JP"} << "ja";
        QTest::newRow("nothing asked") << QStringList {} << "en";
        QTest::newRow("C locale") << QStringList {"C"} << "ru";
        QTest::newRow("POSIX locale") << QStringList {"POSIX"} << "ru";
        QTest::newRow("underscore form") << QStringList {"ru_UA"} << "ru";
        QTest::newRow("script subtag") << QStringList {"uk-Cyrl-UA", "en-Latn-US"} << "uk";
        QTest::newRow("Belarusian, then Polish") << QStringList {"be-BY", "pl-PL", "ru"} << "pl";
    }
    void chooseLanguage()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseLanguage(preferred, kLanguages), chosen);
    }

    // A code the program has no translation for is refused, whoever asks: what was installed
    // before is removed, and the program speaks its own language.
    void refusedLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("a language it lacks") << QStringLiteral("nl");
        QTest::newRow("a region") << QStringLiteral("pt_BR");
        QTest::newRow("capitals") << QStringLiteral("DE");
        QTest::newRow("empty") << QString();
        QTest::newRow("a path") << QStringLiteral("../de");
    }
    void refusedLanguage()
    {
        QFETCH(QString, code);
        QVERIFY(InstallLanguage(QStringLiteral("de")));
        QCOMPARE(QCoreApplication::translate("Marking", "Допуск"), QStringLiteral("Toleranz"));
        const bool installed = InstallLanguage(code);
        BuildElemList(); // in the language now installed, for the tests after this one
        QVERIFY(!installed);
        QCOMPARE(ShownLanguage(), QStringLiteral("ru"));
        QCOMPARE(QCoreApplication::translate("Marking", "Допуск"), QStringLiteral("Допуск"));
        QCOMPARE(QCoreApplication::translate("QShortcut", "Ctrl"), QStringLiteral("Ctrl"));
    }

    void languageOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("refused");
        QTest::newRow("--language en")
            << QStringList {"colormark", "--language", "en"} << "en" << false;
        QTest::newRow("--language=ru")
            << QStringList {"colormark", "--language=ru"} << "ru" << false;
        QTest::newRow("capitals") << QStringList {"colormark", "--language", "EN"} << "en" << false;
        QTest::newRow("a language it lacks")
            << QStringList {"colormark", "--language", "nl"} << "" << true;
        QTest::newRow("a region") << QStringList {"colormark", "--language", "pt-BR"} << "" << true;
        QTest::newRow("no code") << QStringList {"colormark", "--language"} << "" << true;
        QTest::newRow("unknown option") << QStringList {"colormark", "--colour"} << "" << true;
        QTest::newRow("stray argument") << QStringList {"colormark", "file.txt"} << "" << true;
    }
    void languageOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, chosen);
        QFETCH(bool, refused);
        QString error;
        QCOMPARE(LanguageFromArguments(arguments, error), chosen);
        QCOMPARE(!error.isEmpty(), refused);
    }

#ifdef Q_OS_LINUX
    // Chinese and Japanese letters take their shapes from fontconfig's language: the one the
    // program will show, unless the user set one.
    void letterShapes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("Chinese") << QStringList {"colormark", "--language", "zh"} << QByteArray()
                                 << QByteArray("zh-cn");
        QTest::newRow("Japanese") << QStringList {"colormark", "--language=ja"} << QByteArray()
                                  << QByteArray("ja");
        QTest::newRow("German") << QStringList {"colormark", "--language", "de"} << QByteArray()
                                << QByteArray();
        QTest::newRow("set by the user") << QStringList {"colormark", "--language", "zh"}
                                         << QByteArray("ja") << QByteArray("ja");
        QTest::newRow("a refused option")
            << QStringList {"colormark", "--language", "xx"} << QByteArray() << QByteArray();
    }
    void letterShapes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QByteArray saved = qgetenv("FC_LANG");
        const bool wasSet = qEnvironmentVariableIsSet("FC_LANG");
        if (before.isNull())
            qunsetenv("FC_LANG");
        else
            qputenv("FC_LANG", before);
        std::vector<QByteArray> bytes;
        for (const QString& argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        PrepareLetterShapes(int(argv.size()), argv.data());
        const QByteArray now = qgetenv("FC_LANG");
        const bool set = qEnvironmentVariableIsSet("FC_LANG");
        if (wasSet)
            qputenv("FC_LANG", saved);
        else
            qunsetenv("FC_LANG");
        QCOMPARE(set, !after.isNull());
        QCOMPARE(now, after.isNull() ? QByteArray() : after);
    }
#endif

    // What a user reads first, in both languages, each text exactly.
    void shownTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* language, const char* control, const char* text) {
            QTest::addRow("%s %s", language, control)
                << QString::fromLatin1(language) << QString::fromLatin1(control)
                << QString::fromUtf8(text);
        };
        row("ru", "title", "Цветовая маркировка компонентов");
        row("ru", "lbVar", "Вариант:");
        row("ru", "cbVar", "Резистор - ГОСТ175-72 и Публикация 62 IEC");
        row("ru", "lbCount", "Полос: 4");
        row("ru", "lbBodyC", "Вариантов корпусов: 3");
        row("ru", "gbResult", " Получился номинал: ");
        row("ru", "cbTheory", "Теория");
        row("ru", "lb0", "1-я цифра:\n\r4");
        row("ru", "lb4", "Допуск:\n\r±5%");
        row("ru", "cb4", "Золотистый");
        row("ru", "lbResult", "  4.7 кOm ±5%\n\r");
        row("ru", "copy", "4.7 кOm ±5% — Желтый, Фиолетовый, Красный, Золотистый");
        row("en", "title", "Component Colour Codes");
        row("en", "lbVar", "Scheme:");
        row("en", "cbVar", "Resistor – IEC 60062 / GOST 175-72");
        row("en", "lbCount", "Bands: 4");
        row("en", "lbBodyC", "Body styles: 3");
        row("en", "gbResult", " Decoded value ");
        row("en", "cbTheory", "Theory");
        row("en", "lb0", "1st digit:\n\r4");
        row("en", "lb4", "Tolerance:\n\r±5%");
        row("en", "cb4", "Gold");
        row("en", "lbResult", "  4.7 kΩ ±5%\n\r");
        row("en", "copy", "4.7 kΩ ±5% — Yellow, Violet, Red, Gold");
        // In every language: the dash between a group and its scheme, a band's caption with the
        // language's colon and its meaning with its "%", and "%" in the nearest value's message.
        row("ru", "nearest", "Точно не кодируется; ближайший 4730 Om (+0.1 %)");
        row("en", "nearest", "No exact match; nearest: 4730 Ω (+0.1%)");
        row("de", "cbVar", "Widerstand – IEC 60062 / GOST 175-72");
        row("de", "lb4", "Toleranz:\n\r±5 %");
        row("de", "nearest", "Nicht exakt codierbar; nächster Wert: 4730 Ω (+0.1 %)");
        row("es", "cbVar", "Resistencia – IEC 60062 / GOST 175-72");
        row("es", "lb4", "Tolerancia:\n\r±5%");
        row("es", "nearest", "Sin código exacto; más cercano: 4730 Ω (+0.1%)");
        row("fr", "cbVar", "Résistance – IEC 60062 / GOST 175-72");
        row("fr", "lb4", "Tolérance\u202f:\n\r±5 %");
        row("fr", "nearest", "Valeur la plus proche\u202f: 4730 Ω (+0.1 %)");
        row("it", "cbVar", "Resistore – IEC 60062 / GOST 175-72");
        row("it", "lb4", "Tolleranza:\n\r±5%");
        row("it", "nearest", "Nessun codice esatto; più vicino: 4730 Ω (+0.1%)");
        row("ja", "cbVar", "抵抗器 – IEC 60062 / GOST 175-72");
        row("ja", "lb4", "許容差：\n\r±5%");
        row("ja", "nearest", "一致する値なし。最も近い値：4730 Ω (+0.1%)");
        row("pl", "cbVar", "Rezystor – IEC 60062 / GOST 175-72");
        row("pl", "lb4", "Tolerancja:\n\r±5%");
        row("pl", "nearest", "Brak dokładnego kodu; najbliższy: 4730 Ω (+0.1%)");
        row("pt", "cbVar", "Resistor – IEC 60062 / GOST 175-72");
        row("pt", "lb4", "Tolerância:\n\r±5%");
        row("pt", "nearest", "Sem código exato; mais próximo: 4730 Ω (+0.1%)");
        row("uk", "cbVar", "Резистор – IEC 60062 / ГОСТ 175-72");
        row("uk", "lb4", "Допуск:\n\r±5%");
        row("uk", "nearest", "Точно не кодується; найближчий: 4730 Ом (+0.1%)");
        row("zh", "cbVar", "电阻器 – IEC 60062 / GOST 175-72");
        row("zh", "lb4", "误差：\n\r±5%");
        row("zh", "nearest", "无精确对应；最接近：4730 Ω (+0.1%)");
    }
    void shownTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QVERIFY(UseLanguage(language));
        QVERIFY(OpenWindow());
        // Four rings on the first resistor: yellow, violet, red, gold.
        auto* udCount = Get<TUpDown>(QStringLiteral("udCount"));
        udCount->SetPosition(4);
        emit udCount->clicked();
        for (const auto& [ring, entry] : {std::pair {0, 4}, {1, 8}, {3, 5}, {4, 2}})
            Choose(Cb(ring), entry);

        QString shown;
        if (control == u"title") {
            shown = window->windowTitle();
        } else if (control == u"copy") {
            QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
            shown = QApplication::clipboard()->text();
        } else if (control == u"nearest") {
            // Three digits at most: 473 times 10 Ω is 0.09 % above it, 472 times 10 Ω 0.12 %
            // below.
            EnterValue(QStringLiteral("4.7255k 5%"));
            shown = Get<QLabel>(QStringLiteral("lbHint"))->text();
        } else if (auto* label = window->findChild<QLabel*>(control)) {
            shown = label->text();
        } else if (auto* list = window->findChild<QComboBox*>(control)) {
            shown = list->currentText();
        } else if (auto* box = window->findChild<QGroupBox*>(control)) {
            shown = box->title();
        } else if (auto* check = window->findChild<QCheckBox*>(control)) {
            shown = check->text();
        }
        QCOMPARE(shown, text);
    }

    // Qt's own texts that the window can show, in the language shown: only those are compiled
    // in, so a text left out would silently fall back to English. Expected texts are Debian's
    // translations of Qt.
    void qtOwnTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("text");
        const auto row
            = [](const char* language, const char* context, const char* source, const char* text) {
                  QTest::addRow("%s %s %s", language, context, source)
                      << QString::fromLatin1(language) << QString::fromLatin1(context)
                      << QString::fromLatin1(source) << QString::fromUtf8(text);
              };
        // Tool tips name their keys.
        row("de", "QShortcut", "Ctrl", "Strg");
        row("de", "QShortcut", "PgDown", "Bild abwärts");
        // The theory's scroll bar and the text fields' menus.
        row("ru", "QScrollBar", "Scroll here", "Прокрутить сюда");
        row("zh", "QScrollBar", "Scroll here", "滚动至此");
        row("de", "QUnicodeControlCharacterMenu", "Insert Unicode control character",
            "Unicode-Kontrollzeichen einfügen");
        // --help, and the button of the message box a refused command line shows on Windows.
        row("ru", "QCommandLineParser", "Displays help on commandline options.",
            "Вывод справки по параметрам командной строки.");
        row("zh", "QPlatformTheme", "OK", "确定");
        // What a screen reader says of a control and of its action.
        row("de", "QSpiAccessibleBridge", "push button", "Schaltfläche");
        row("ru", "QAccessibleActionInterface", "Press", "Нажать");
        // Every translation says which way the language is written.
        row("zh", "QGuiApplication", "QT_LAYOUT_DIRECTION", "LTR");
    }
    void qtOwnTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, text);
        QVERIFY(UseLanguage(language));
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), text);
    }
    // The key names reach what tool tips show through Qt's own text of a shortcut.
    void keyNames()
    {
        QVERIFY(UseLanguage(QStringLiteral("de")));
        const QKeySequence keys(Qt::CTRL | Qt::Key_PageDown);
        QCOMPARE(keys.toString(QKeySequence::NativeText), QStringLiteral("Strg+Bild abwärts"));
    }

    // The decoders' texts: in English the units as English-speaking electronics people write
    // them, the labels and the scheme's own words translated, the layout of the Russian texts
    // kept. In every language each line writes its numbers with one separator, the regional one
    // (only the Russian's fixed texts keep their point), "%" and the labels' colons as the
    // language writes them.
    void results_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("count");
        QTest::addColumn<Sel>("sel");
        QTest::addColumn<QString>("text");
        const auto english = [](const char* name) {
            return &(QTest::newRow(name) << QStringLiteral("en") << QChar(u'.'));
        };
        *english("GOST brown black red gold")
            << kGost << 4 << Sel {1, 1, 0, 5, 2, 0} << QStringLiteral("  1.0 kΩ ±5%\n\r");
        *english("GOST yellow violet orange")
            << kGost << 3 << Sel {4, 8, 0, 6, 0, 0} << QStringLiteral(" 47.0 kΩ ±20%\n\r");
        *english("GOST brown black green gold")
            << kGost << 4 << Sel {1, 1, 0, 8, 2, 0} << QStringLiteral("  1.0 MΩ ±5%\n\r");
        *english("GOST incomplete")
            << kGost << 4 << Sel {1, 0, 0, 5, 2, 0} << QStringLiteral("Incomplete marking");
        *english("PANASONIC fusible") << kPanasonic << 5 << Sel {1, 1, 5, 2, 3, 0}
                                      << QStringLiteral("  1.0 kΩ ±5%\n\rFusible resistor");
        *english("GOST six bands, coefficient") << kGost << 6 << Sel {4, 8, 1, 4, 2, 1}
                                                << QStringLiteral("4700.0 Ω ±5%\n\r±100 ppm/°C");
        *english("variant 1, 0.47 µF in nanofarads")
            << kCap1 << 4 << Sel {4, 8, 4, 3, 0, 0} << QStringLiteral(" 470.00 nF\n\r16 V");
        *english("variant 2, 4.7 pF, absolute tolerance, group")
            << kCap2 << 5 << Sel {4, 8, 0, 2, 3, 2}
            << QStringLiteral("    4.7 pF ±2 pF\n\rTC group: NP0");
        *english("variant 3, tolerance in picofarads")
            << kCap3 << -1 << Sel {9, 3, 4, 4, 0, 0}
            << QStringLiteral("   4.70 nF 16 V\n\rTolerance: ±0.25 pF");
        *english("variant 3, a range") << kCap3 << -1 << Sel {9, 3, 9, 4, 0, 0}
                                       << QStringLiteral("   4.70 nF 16 V\n\rTolerance: +80/−20%");
        *english("film") << kFilm << -1 << Sel {4, 5, 2, 1, 2, 0}
                         << QStringLiteral("0.47 µF 250 V ±20%");
        *english("inductor 2.2 mH")
            << kInductor << 4 << Sel {2, 3, 5, 2, 0, 0} << QStringLiteral("  2.20 mH ±5%");
        *english("inductor 10 µH, three marks")
            << kInductor << 3 << Sel {1, 1, 3, 0, 0, 0} << QStringLiteral(" 10.00 µH ±20%");

        // Per language: the three-band tolerance's "%", and with a comma the picofarad
        // tolerance, a label's colon before a ring's fixed text, and a film capacitor's value.
        const auto row = [](const char* language, const char* rule, QChar separator) {
            return &(QTest::addRow("%s %s", language, rule)
                << QString::fromLatin1(language) << separator);
        };
        const QChar point = u'.';
        const QChar comma = u',';
        struct TLanguageRows
        {
            const char* language;
            const char* percent; // GOST yellow violet orange, three bands
            const char* picofarads; // variant 2, 4.7 pF, brown tolerance, black group
            const char* label; // variant 3, 4.7 nF 16 V, orange tolerance
            const char* film; // yellow violet orange, yellow voltage, black tolerance
        };
        const TLanguageRows languages[] {
            {"ru", " 47.0 кOm ±20%\n\r", "    4,7 пФ ±0.1пФ\n\rГруппа ТКЕ:  NPO",
                "   4,70 нФ  16В\n\rДопуск:  0.25пФ", "0.047мкФ  400В  ±20%"},
            {"de", " 47.0 kΩ ±20 %\n\r", "    4,7 pF ±0,1 pF\n\rTK-Gruppe: NP0",
                "   4,70 nF 16 V\n\rToleranz: ±0,25 pF", "0,047 µF 400 V ±20 %"},
            {"en", " 47.0 kΩ ±20%\n\r", "    4,7 pF ±0,1 pF\n\rTC group: NP0",
                "   4,70 nF 16 V\n\rTolerance: ±0,25 pF", "0,047 µF 400 V ±20%"},
            {"es", " 47.0 kΩ ±20%\n\r", "    4,7 pF ±0,1 pF\n\rCoef. temp.: NP0",
                "   4,70 nF 16 V\n\rTolerancia: ±0,25 pF", "0,047 µF 400 V ±20%"},
            {"fr", " 47.0 kΩ ±20 %\n\r", "    4,7 pF ±0,1 pF\n\rGroupe CT\u202f: NP0",
                "   4,70 nF 16 V\n\rTolérance\u202f: ±0,25 pF", "0,047 µF 400 V ±20 %"},
            {"it", " 47.0 kΩ ±20%\n\r", "    4,7 pF ±0,1 pF\n\rGruppo TC: NP0",
                "   4,70 nF 16 V\n\rTolleranza: ±0,25 pF", "0,047 µF 400 V ±20%"},
            {"ja", " 47.0 kΩ ±20%\n\r", "    4,7 pF ±0,1 pF\n\r温度特性：NP0",
                "   4,70 nF 16 V\n\r許容差：±0,25 pF", "0,047 µF 400 V ±20%"},
            {"pl", " 47.0 kΩ ±20%\n\r", "    4,7 pF ±0,1 pF\n\rGrupa TWP: NP0",
                "   4,70 nF 16 V\n\rTolerancja: ±0,25 pF", "0,047 µF 400 V ±20%"},
            {"pt", " 47.0 kΩ ±20%\n\r", "    4,7 pF ±0,1 pF\n\rGrupo de TC: NP0",
                "   4,70 nF 16 V\n\rTolerância: ±0,25 pF", "0,047 µF 400 V ±20%"},
            {"uk", " 47.0 кОм ±20%\n\r", "    4,7 пФ ±0,1 пФ\n\rГрупа ТКЄ: NP0",
                "   4,70 нФ 16 В\n\rДопуск: ±0,25 пФ", "0,047 мкФ 400 В ±20%"},
            {"zh", " 47.0 kΩ ±20%\n\r", "    4,7 pF ±0,1 pF\n\r温度特性：NP0",
                "   4,70 nF 16 V\n\r误差：±0,25 pF", "0,047 µF 400 V ±20%"},
        };
        for (const TLanguageRows& l : languages) {
            *row(l.language, "per cent", point)
                << kGost << 3 << Sel {4, 8, 0, 6, 0, 0} << QString::fromUtf8(l.percent);
            *row(l.language, "picofarad tolerance", comma)
                << kCap2 << 5 << Sel {4, 8, 0, 2, 4, 2} << QString::fromUtf8(l.picofarads);
            *row(l.language, "label", comma)
                << kCap3 << -1 << Sel {9, 3, 4, 4, 0, 0} << QString::fromUtf8(l.label);
            *row(l.language, "film", comma)
                << kFilm << -1 << Sel {4, 5, 1, 1, 1, 0} << QString::fromUtf8(l.film);
        }
    }
    void results()
    {
        QFETCH(QString, language);
        QFETCH(QChar, separator);
        QFETCH(int, scheme);
        QFETCH(int, count);
        QFETCH(Sel, sel);
        QFETCH(QString, text);
        QVERIFY(UseLanguage(language));
        SetDecimalSeparator(separator);
        QCOMPARE(Decode(scheme, count, sel), text);
    }

    // English: not one Russian letter in anything the window says.
    void englishWalk()
    {
        QVERIFY(UseLanguage(QStringLiteral("en")));
        QVERIFY(OpenWindow());
        const QStringList texts = Walk();
        englishTexts = texts;
        QStringList russian;
        for (const QString& text : texts) {
            if (HasCyrillic(text))
                russian << text;
        }
        russian.removeDuplicates();
        QVERIFY2(russian.isEmpty(), qPrintable(russian.mid(0, 20).join(u'\n')));
        // The walk reached the texts it is meant to check. Qt names no key beside an entry whose
        // key the window also takes (Ctrl+C copies the result, Ctrl+V reads a pasted photo).
        QVERIFY(texts.contains(QStringLiteral("edValue menu: &Undo\tCtrl+Z | &Redo\tCtrl+Y | "
                                              "Cu&t\tCtrl+X | &Copy | &Paste | Delete | "
                                              "Select All\tCtrl+A")));
        QVERIFY(texts.contains(QStringLiteral("lbHint text: Not recognised: “xyz”")));
    }

    // Every other translation: no Russian left anywhere in the walk (for Ukrainian, no letter
    // that only Russian has), and Qt's own menus in the language too.
    void translatedWalk_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : AvailableLanguages()) {
            if (language != u"ru" && language != u"en")
                QTest::newRow(qPrintable(language)) << language;
        }
    }
    void translatedWalk()
    {
        QFETCH(QString, language);
        QVERIFY(UseLanguage(language));
        QVERIFY(OpenWindow());
        const QStringList texts = Walk();
        static const QRegularExpression russianOnly(QStringLiteral("[ыэъёЫЭЪЁ]"));
        QStringList russian;
        for (const QString& text : texts) {
            if (language == u"uk" ? text.contains(russianOnly) : HasCyrillic(text))
                russian << text;
        }
        russian.removeDuplicates();
        QVERIFY2(russian.isEmpty(), qPrintable(russian.mid(0, 20).join(u'\n')));
        const auto menu = std::find_if(texts.cbegin(), texts.cend(),
            [](const QString& text) { return text.startsWith(u"edValue menu: "); });
        QVERIFY(menu != texts.cend());
        QVERIFY2(!menu->contains(u"Select All"), qPrintable(*menu));
        // What the editor could not read is named in its message.
        QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const QString& text) {
            return text.startsWith(u"lbHint text: ") && text.contains(u"xyz");
        }));
    }

    // The words of the field as English references write them: bands (not rings), body styles
    // (not packages), "not set" for a band with no colour, the standard as IEC 60062, makers'
    // names as the makers write them. No text of the English walk may use the words below.
    void englishAvoidedWords_data()
    {
        QTest::addColumn<QString>("pattern");
        const auto row = [](const char* name, const char* pattern) {
            QTest::newRow(name) << QString::fromUtf8(pattern);
        };
        row("ring", "(?i)\\brings?\\b");
        row("package", "(?i)\\bpackages?\\b");
        row("undefined", "(?i)\\bundefined\\b");
        row("variant", "(?i)\\bvariants?\\b");
        row("purpose", "(?i)\\bpurpose\\b");
        row("makers in capitals", "PHILIPS|PANASONIC");
        row("the standard's old name, but as its former name", "(?<!formerly )Publication 62");
    }
    void englishAvoidedWords()
    {
        QFETCH(QString, pattern);
        QVERIFY(WalkInEnglish());
        const QRegularExpression avoided(pattern);
        QVERIFY2(avoided.isValid(), qPrintable(avoided.errorString()));
        QStringList found;
        for (const QString& text : std::as_const(englishTexts)) {
            if (text.contains(avoided))
                found << text;
        }
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.mid(0, 10).join(u'\n')));
    }

    // The same words where the English walk shows them, each text whole: the scheme list, a
    // band's label and tip with no colour and with one, the body styles, a theory.
    void englishWords_data()
    {
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, const char* text) {
            QTest::newRow(name) << QString::fromUtf8(text);
        };
        row("resistor, IEC", "cbVar entry: Resistor – IEC 60062 / GOST 175-72");
        row("resistor, Philips", "cbVar entry: Resistor – Philips");
        row("resistor, Panasonic", "cbVar entry: Resistor – Panasonic");
        row("capacitor, tantalum", "cbVar entry: Capacitor – tantalum bead");
        row("capacitor, ceramic", "cbVar entry: Capacitor – ceramic, 3–6 bands");
        row("capacitor, one band", "cbVar entry: Capacitor – E12 value in one band");
        row("capacitor, film", "cbVar entry: Capacitor – film, 5 bands");
        row("inductor, IEC", "cbVar entry: Inductor – IEC 60062");
        row("label, no colour", "1st digit:\n\rnot set");
        row("tip, no colour", "Band 1 — 1st digit: not set");
        row("tip, Panasonic type", "Band 5 — Type: Fusible resistor");
        row("tip, band not taking part", "lb2 tip: Band 3 — 3rd digit: not used with 4 bands");
        row("body styles", "lbBodyC text: Body styles: 3");
        row("body style tip", "udImg tip: Body style 2 of 3");
        row("scheme list", "cbVar name: Marking scheme");
        row("theory, inductor",
            "memTheory text:      Under IEC 60062 (formerly Publication 62) the inductance and "
            "tolerance of an inductor are colour-coded, usually with three or four bands or "
            "dots.\n     The first two give the inductance in microhenries, the third is the "
            "multiplier and the fourth the tolerance; with only three, the tolerance is ±20%. "
            "The first-digit band may be wider than the others.\nSource: “Marking of Electronic "
            "Components” (in Russian). Moscow: Dodeka, 1999.");
    }
    void englishWords()
    {
        QFETCH(QString, text);
        QVERIFY(WalkInEnglish());
        QVERIFY2(englishTexts.contains(text), qPrintable(text));
    }

    // A catalogue built again in another language may take the memory of the one before, and
    // Panasonic's scheme is called the same in Polish and Portuguese: its purpose words must
    // still be read back in the language shown, round after round.
    void readingsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("portuguese");
        // Four bands reading 0.1 Ω, then the purpose band's entry.
        QTest::newRow("flameproof") << 1 << QStringLiteral("Antichama, antipulso");
        QTest::newRow("audio") << 2 << QStringLiteral("ERDAS3 para áudio");
        QTest::newRow("fusible") << 3 << QStringLiteral("Resistor fusível");
    }
    void readingsFollowTheLanguage()
    {
        QFETCH(int, purpose);
        QFETCH(QString, portuguese);
        for (int round = 0; round < 20; ++round) {
            for (const QString& language : {QStringLiteral("pl"), QStringLiteral("pt")}) {
                QVERIFY(InstallLanguage(language));
                BuildElemList();
                (*ElemList)[kPanasonic]->OnRings(kPanasonic, 4);
                const TSchemeInfo* info = SchemeInfo(kPanasonic);
                QVERIFY(info);
                const std::array sel {1, 1, 1, 6, purpose, 0};
                const TReading reading = ReadMarking(*info, sel);
                if (language == u"pt")
                    QVERIFY2(reading.Text.contains(portuguese), qPrintable(reading.Text));
                QVERIFY2(reading.IsValue(),
                    qPrintable(language + QStringLiteral(": ") + reading.Text
                        + QStringLiteral(" -> ") + reading.Said.Error));
            }
        }
    }

    // Russian: the program's texts exactly as without any translation, Qt's own menus in
    // Russian too.
    void russianWalk()
    {
        QVERIFY(UseLanguage(QStringLiteral("ru")));
        QVERIFY(OpenWindow());
        const QStringList translated = Walk();
        window.reset();

        InstallLanguage(QStringLiteral("none")); // refused: every translation removed
        BuildElemList();
        QVERIFY(OpenWindow());
        const QStringList untranslated = Walk();
        QCOMPARE(translated.size(), untranslated.size());
        for (qsizetype i = 0; i < translated.size(); ++i) {
            if (translated[i].contains(QStringLiteral(" menu: ")))
                QVERIFY2(HasCyrillic(translated[i]), qPrintable(translated[i]));
            else
                QCOMPARE(translated[i], untranslated[i]);
        }
        QVERIFY(translated.contains(QStringLiteral("lbHint text: Не понял: «xyz»")));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
