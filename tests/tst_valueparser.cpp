// SPDX-License-Identifier: GPL-3.0-or-later
// Reading typed values and result texts: the value with its unit in the spellings people use,
// what follows it, a copied result, and the texts that are no value.

#include "ValueParser.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>
#include <vector>

namespace {

// A scheme's texts as the finder gives them: a group ring 5 and a purpose ring 4.
const std::vector<TPhrase> kPhrases {
    {QStringLiteral("NPO"), 5, 2},
    {QStringLiteral("Y5S/N33"), 5, 3},
    {QStringLiteral("N33"), 5, 3},
    {QStringLiteral("Резистор-предохранитель"), 4, 3},
    {QStringLiteral("предохранитель"), 4, 3},
};

// Gives the kind as a short text, so that tables can hold it in a QString column and a failed
// comparison prints it readably. "-" means that the input named no unit. With no default label, a
// compiler that warns about unhandled enumerators can point to this switch when a kind is added.
QString Kind(TQuantityKind kind)
{
    switch (kind) {
    case TQuantityKind::Resistance:
        return QStringLiteral("R");
    case TQuantityKind::Capacitance:
        return QStringLiteral("C");
    case TQuantityKind::Inductance:
        return QStringLiteral("L");
    case TQuantityKind::Unknown:
        break;
    }
    return QStringLiteral("-");
}

// Passes a full stop as the decimal separator, so expected cells are written one way however the
// input spells the number: "6,3 В" is still expected as 6.3.
QString Number(const TDecimal& d)
{
    return d.Text(u'.');
}

// "tol ±5", "tol -20+50", "tol ±0.1 pF", "volt 16", "volt 20/25", "tcr 50", "ring 5:2".
QString Describe(const TExtra& e)
{
    // Minus and Plus change their meaning with Kind: the two sides of a tolerance, one or two
    // voltages, or a coefficient in Minus alone. Phrases use Ring and Entry instead.
    switch (e.Kind) {
    case TExtra::TKind::Tolerance: {
        // Both sides are magnitudes; the signs are written here. Equal sides collapse to "±5",
        // while Minus 20 and Plus 80 give "-20+80", whichever side the input named first.
        const QString range = e.Minus == e.Plus
            ? QStringLiteral("±") + Number(e.Plus)
            : QStringLiteral("-%1+%2").arg(Number(e.Minus), Number(e.Plus));
        return QStringLiteral("tol ") + range + (e.Absolute ? QStringLiteral(" pF") : QString());
    }
    case TExtra::TKind::Voltage:
        // A zero Plus stands for a single voltage: 16 and 0 give "volt 16", 20 and 25 give "volt
        // 20/25".
        return QStringLiteral("volt ") + Number(e.Minus)
            + (e.Plus.IsZero() ? QString() : QStringLiteral("/") + Number(e.Plus));
    case TExtra::TKind::TempCoefficient:
        return QStringLiteral("tcr ") + Number(e.Minus);
    case TExtra::TKind::Phrase:
        return QStringLiteral("ring %1:%2").arg(e.Ring).arg(e.Entry);
    }
    return {};
}

// A row of text columns, named by its first argument.
void Row(const char* name, std::initializer_list<QString> cells)
{
    // Fits only tables whose columns are all QString, because Qt Test checks each cell's type
    // against its column. The number of cells has to equal the number of columns, which must be
    // added before the first row. Tables with bool or integer columns call newRow() directly.
    QTestData& row = QTest::newRow(name);
    for (const QString& cell : cells)
        row << cell;
}

// Keeps the order of parsed.Extras, so the order is part of what a row expects. No extras give an
// empty text.
QString Extras(const TParsedText& parsed)
{
    QStringList out;
    for (const TExtra& e : parsed.Extras)
        out << Describe(e);
    return out.join(QStringLiteral("; "));
}

// A language whose label words are not Russian or English: one is hyphenated and begins with
// another ("TK-Gruppe", "TK"); the tolerance's label is the one given, as a language writes its
// colon ("容差：", "Tolérance : " with a narrow no-break space).
class TLabelLanguage : public QTranslator
{
public:
    explicit TLabelLanguage(const QString& tolerance)
        : FTolerance(tolerance)
    { }
    // A QTranslator with no file loaded counts as empty, and installTranslator() returns false for
    // an empty one. This override lets a translator made purely of code be installed.
    bool isEmpty() const override { return false; }
    // A null result means "no translation here", after which Qt asks the other translators and
    // finally falls back to the source text. The labels not listed therefore stay as they are in
    // the code.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Marking") != 0)
            return {};
        const QByteArrayView text(source);
        // The comparison is byte for byte, so the colon and both trailing blanks belong to the
        // key. If the source text of the label changes, this literal has to change with it.
        if (text == "Группа ТКЕ:  ")
            return QStringLiteral("TK-Gruppe: ");
        // Two sources share one translation, and that word is also the beginning of "TK-Gruppe". A
        // reader that skipped the short label first would be left with "-Gruppe", which the row
        // "hyphenated label" would show as an error.
        if (text == "ТКE" || text == "ТКС")
            return QStringLiteral("TK");
        if (text == "Допуск:  ")
            return FTolerance;
        return {};
    }

private:
    QString FTolerance;
};

} // namespace

// Qt Test runs each private slot as a test; a slot named with the suffix _data fills the table for
// its namesake, which then runs once per row. QFETCH finds a column by its name, so the variable
// and the column must be spelled alike.
class TestValueParser : public QObject
{
    Q_OBJECT

private slots:
    // A prefix alone scales the number but leaves the kind open: "4k7" is 4.7 × 1000 = 4700 with
    // kind "-". A written unit settles the kind, and so does R or the Cyrillic Е used as a decimal
    // mark.
    void value_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value"); // in ohms, farads or henries
        QTest::addColumn<QString>("kind");
        Row("4k7", {"4k7", "4700", "-"});
        Row("4,7к", {"4,7к", "4700", "-"});
        Row("4.7 kOhm", {"4.7 kOhm", "4700", "R"});
        Row("4.7 кОм", {"4.7 кОм", "4700", "R"});
        Row("4700", {"4700", "4700", "-"});
        Row("470R", {"470R", "470", "R"});
        Row("R47", {"R47", "0.47", "R"});
        Row("0R22", {"0R22", "0.22", "R"});
        Row("4Е7, Cyrillic E", {"4Е7", "4.7", "R"});
        Row("2M2", {"2M2", "2200000", "-"});
        Row("2,2 МОм", {"2,2 МОм", "2200000", "R"});
        Row("4.7 MΩ", {"4.7 MΩ", "4700000", "R"});
        Row("1G", {"1G", "1000000000", "-"});
        // Case decides between milli and mega: 2.2 mOhm is 2.2 × 0.001 = 0.0022, whereas "4.7 MΩ"
        // above is 4700000.
        Row("2.2 mOhm is milli", {"2.2 mOhm", "0.0022", "R"});
        Row("100n", {"100n", "0.0000001", "-"});
        Row("100 нФ", {"100 нФ", "0.0000001", "C"});
        Row("33 nF", {"33 nF", "0.000000033", "C"});
        Row("0.1u", {"0.1u", "0.0000001", "-"});
        Row("0,1 мкФ", {"0,1 мкФ", "0.0000001", "C"});
        Row("4p7", {"4p7", "0.0000000000047", "-"});
        Row("4.7 пФ", {"4.7 пФ", "0.0000000000047", "C"});
        Row("2.2 мкФ", {"2.2 мкФ", "0.0000022", "C"});
        Row("10u", {"10u", "0.00001", "-"});
        Row("10 мкГн", {"10 мкГн", "0.00001", "L"});
        Row("4.7mH", {"4.7mH", "0.0047", "L"});
        Row("3 Гн", {"3 Гн", "3", "L"});
        // A blank before three digits continues the number, so "4 700" is 4700 and not 4 followed
        // by a stray 700.
        Row("4 700 Ом, grouped", {"4 700 Ом", "4700", "R"});
        Row("470 000, grouped after three digits", {"470 000", "470000", "-"});
        Row("100 000 пФ, grouped", {"100 000 пФ", "0.0000001", "C"});
        Row("prefix and unit apart", {"4.7 к Ом", "4700", "R"});
        Row("a full stop after it", {"4.7 кОм.", "4700", "R"});
        Row(".5k", {".5k", "500", "-"});
        Row("+4k7", {"+4k7", "4700", "-"});
        Row("1e3", {"1e3", "1000", "-"});
        // A Latin E begins a power of ten, 2.5 × 0.01 = 0.025, unlike the Cyrillic letter in
        // "4Е7", which marks the decimal place and gives 4.7.
        Row("2.5E-2", {"2.5E-2", "0.025", "-"});
        Row("tab and no-break space", {"\t4,7\u00a0кОм", "4700", "R"});
        Row("zero-width space ignored", {"4\u200bk7", "4700", "-"});
        Row("result, two lines", {"220.0 Om ±1%\n\r±100ppm/°C", "220", "R"});
        Row("film result", {"0.47мкФ 250В ±20%", "0.00000047", "C"});
        Row("inductor result", {" 99.00 мГн ±20%", "0.099", "L"});
        Row("capacitor result", {"9900.00 мкФ\n\r6.3В", "0.0099", "C"});
        // The blank and three digits look like grouping, but 100 belongs to ppm. The value has to
        // stay 47 instead of becoming 47100; extras_data() checks the other half of the same
        // input.
        Row("47 and a coefficient", {"47 100ppm", "47", "-"});
        // The reverse case: 700 is grouped into the value, and the 5 is left over for the
        // tolerance.
        Row("4 700 and a tolerance", {"4 700 5%", "4700", "-"});
    }

    void value()
    {
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, kind);
        const TParsedText parsed = ParseMarkingText(input, kPhrases);
        // Checked first, because an error anywhere in the text, including after the value, would
        // make the other fields meaningless to compare.
        QCOMPARE(parsed.Error, QString());
        QCOMPARE(Number(parsed.Value), value);
        QCOMPARE(Kind(parsed.Kind), kind);
        QVERIFY(!parsed.Negative);
    }

    void extras_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("extras");
        Row("5%", {"4k7 5%", "tol ±5"});
        Row("±1 %", {"4k7 ±1 %", "tol ±1"});
        Row("+/-2%", {"4k7 +/-2%", "tol ±2"});
        Row("±0,25%", {"4,7к ±0,25%", "tol ±0.25"});
        Row("16V", {"4k7 16V", "volt 16"});
        Row("16В", {"4k7 16В", "volt 16"});
        Row("6,3 В", {"10u 6,3 В", "volt 6.3"});
        Row("20/25В", {"22p 20/25В", "volt 20/25"});
        Row("50ppm", {"4k7 50ppm", "tcr 50"});
        Row("±50ppm/°C", {"4k7 ±50ppm/°C", "tcr 50"});
        Row("15 ppm/K", {"4k7 15 ppm/K", "tcr 15"});
        Row("ppm/К with a Cyrillic К", {"4k7 15 ppm/К", "tcr 15"});
        Row("±50 ppm/°С with a Cyrillic С", {"4k7 ±50 ppm/°С", "tcr 50"});
        // A second capacitance after the value is an absolute tolerance, even without a "±" sign.
        Row("0.25пФ", {"4p7 0.25пФ", "tol ±0.25 pF"});
        Row("±0.1 pF", {"4p7 ±0.1 pF", "tol ±0.1 pF"});
        Row("±0,1 pF with a comma", {"4,7 pF ±0,1 pF", "tol ±0.1 pF"});
        Row("-20..+50%", {"1n -20..+50%", "tol -20+50"});
        Row("+80/-20%", {"1n +80/-20%", "tol -20+80"});
        // Two separate signed percentages join into one extra, not two.
        Row("-20% +80%", {"1n -20% +80%", "tol -20+80"});
        Row("NPO", {"1n NPO", "ring 5:2"});
        // The digit zero is accepted for the letter O, so this finds the phrase "NPO" in kPhrases.
        Row("NP0 with a zero", {"1n NP0", "ring 5:2"});
        Row("npo", {"1n npo", "ring 5:2"});
        // "N33" and "Y5S/N33" share ring 5, entry 3 in kPhrases, so the part and the whole name
        // give the same result.
        Row("part of Y5S/N33", {"1n N33", "ring 5:3"});
        Row("Y5S/N33", {"1n Y5S/N33", "ring 5:3"});
        // The shorter phrase is contained in this one. Exactly one extra is expected, with nothing
        // left over to be reported as not understood.
        Row("purpose", {"1k Резистор-предохранитель", "ring 4:3"});
        Row("purpose word", {"1k ПРЕДОХРАНИТЕЛЬ", "ring 4:3"});
        Row("group with its label", {" 10.0 нФ ±10%\n\rГруппа ТКЕ: NPO", "tol ±10; ring 5:2"});
        Row("tolerance with its label",
            {" 22.00 нФ 10В\n\rДопуск: 0.25пФ", "volt 10; tol ±0.25 pF"});
        Row("in any order", {"4k7 16V 50ppm 5%", "volt 16; tcr 50; tol ±5"});
        Row("commas and semicolons", {"4k7, 5%; 16V", "tol ±5; volt 16"});
        Row("joined to the unit", {"4.7кОм±5%", "tol ±5"});
        Row("47 and a coefficient", {"47 100ppm", "tcr 100"});
        // What follows the dash is dropped without an error, although an unknown word directly
        // after a value is one, as in notUnderstood_data().
        Row("colour names left out",
            {" 4.7 кOm ±5% — Желтый, Фиолетовый, Красный, Золотистый", "tol ±5"});
        Row("none", {"4k7", ""});
    }

    void extras()
    {
        QFETCH(QString, input);
        QFETCH(QString, extras);
        const TParsedText parsed = ParseMarkingText(input, kPhrases);
        QCOMPARE(parsed.Error, QString());
        QCOMPARE(Extras(parsed), extras);
    }

    // The labels of the language shown are skipped as the Russian and English ones are.
    void shownLanguageLabels_data()
    {
        // Each input below contains a label that only the test language knows, because
        // shownLanguageLabels() expects every row to fail without it.
        QTest::addColumn<QString>("tolerance"); // the language's "Допуск:  "
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("extras");
        const QString chinese = QStringLiteral("容差：");
        const QString french = QStringLiteral("Tolérance\u202f: ");
        Row("hyphenated label",
            {chinese, "    4,7 pF ±10 %\n\rTK-Gruppe: NPO", "tol ±10; ring 5:2"});
        Row("its first part", {chinese, "4k7 TK 50 ppm/K", "tcr 50"});
        Row("full-width colon", {chinese, "22 nF 10 V\n\r容差：±0.25 pF", "volt 10; tol ±0.25 pF"});
        Row("full-width colon, a blank after it",
            {chinese, "22 nF 10 V\n\r容差： ±0,25 pF", "volt 10; tol ±0.25 pF"});
        Row("narrow no-break space before the colon",
            {french, "22 nF 10 V\n\rTolérance\u202f: ±0,25 pF", "volt 10; tol ±0.25 pF"});
        // The translation has a narrow no-break space before its colon, the input an ordinary
        // blank. Together with the next row this shows that the blanks and the colon of a label
        // need not match exactly.
        Row("the same typed with a blank",
            {french, "22 nF 10 V Tolérance : ±0,25 pF", "volt 10; tol ±0.25 pF"});
        Row("the same with a full-width colon",
            {french, "22 nF 10 V Tolérance：±0,25 pF", "volt 10; tol ±0.25 pF"});
    }
    void shownLanguageLabels()
    {
        QFETCH(QString, tolerance);
        QFETCH(QString, input);
        QFETCH(QString, extras);
        // Read first without the language, then with it: the words are those of the language
        // shown now, not of the one shown when they were first needed.
        QVERIFY(!ParseMarkingText(input, kPhrases).Error.isEmpty());
        TLabelLanguage language(tolerance);
        QVERIFY(QCoreApplication::installTranslator(&language));
        const TParsedText parsed = ParseMarkingText(input, kPhrases);
        // Removed before the comparisons: the last check needs the language gone, and a failing
        // QCOMPARE leaves the function at once.
        QCoreApplication::removeTranslator(&language);
        QCOMPARE(parsed.Error, QString());
        QCOMPARE(Extras(parsed), extras);
        // Without the language, its words are not understood.
        QVERIFY(!ParseMarkingText(input, kPhrases).Error.isEmpty());
    }

    // Complete depends on the form of the text, not on how much it says: "4.7 кOm ±5%" is not
    // complete, but the same text with a line break after it is. A spaced dash before colour names
    // counts too.
    void copiedResult_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("complete");
        QTest::newRow("typed") << "4.7 кOm ±5%" << false;
        QTest::newRow("two lines") << "  4.7 кOm ±5%\n\r" << true;
        QTest::newRow("a newline") << "4.7 кOm ±5%\n±100ppm/°C" << true;
        QTest::newRow("copy format") << "4.7 кOm ±5% — Желтый, Фиолетовый" << true;
        QTest::newRow("en dash") << "4.7 кOm ±5% – Желтый" << true;
    }

    void copiedResult()
    {
        QFETCH(QString, input);
        QFETCH(bool, complete);
        QCOMPARE(ParseMarkingText(input, kPhrases).Complete, complete);
    }

    // Rounding to a decimal place, half away from zero, as the result texts show values.
    void rounded_data()
    {
        // The number is digits × 10^exponent, and `at` is the power of ten to round to: 475 with
        // -2 is 4.75, and -1 means tenths. The casts to quint64 are needed because a plain literal
        // is an int and would not match the column's type.
        QTest::addColumn<quint64>("digits");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("rounded");
        QTest::newRow("4.75 at 0.1: half up") << quint64(475) << -2 << -1 << "4.8";
        QTest::newRow("4.74 at 0.1: down") << quint64(474) << -2 << -1 << "4.7";
        QTest::newRow("4.749 at 0.1: down") << quint64(4749) << -3 << -1 << "4.7";
        QTest::newRow("0.25 at 0.1: half up") << quint64(25) << -2 << -1 << "0.3";
        // 9.95 lies halfway between 9.9 and 10.0, so the carry adds a digit in front. The text is
        // "10", without a trailing ".0".
        QTest::newRow("9.95 at 0.1: carries") << quint64(995) << -2 << -1 << "10";
        // Places left of the decimal point work alike: 4750 is 47.5 hundreds, which rounds to 48
        // hundreds.
        QTest::newRow("4750 at 100: half up") << quint64(475) << 1 << 2 << "4800";
        QTest::newRow("4.7 at 0.1: as it is") << quint64(47) << -1 << -1 << "4.7";
        QTest::newRow("0.004 at 0.1: zero") << quint64(4) << -3 << -1 << "0";
    }
    void rounded()
    {
        QFETCH(quint64, digits);
        QFETCH(int, exponent);
        QFETCH(int, at);
        QFETCH(QString, rounded);
        QCOMPARE(Number(TDecimal::Of(digits, exponent).RoundedAt(at)), rounded);
    }

    void negative()
    {
        // The sign may be a hyphen, the typographic minus U+2212 or a hyphen set apart by a blank.
        // It is reported in Negative, while Value keeps the magnitude 5000.
        for (const QString& input :
            {QStringLiteral("-5k"), QStringLiteral("−5k"), QStringLiteral("- 5 кОм")}) {
            const TParsedText parsed = ParseMarkingText(input, kPhrases);
            QCOMPARE(parsed.Error, QString());
            // The loop has no row names, so the message says which spelling failed.
            QVERIFY2(parsed.Negative, qPrintable(input));
            QCOMPARE(Number(parsed.Value), QStringLiteral("5000"));
        }
        // For minus zero only a readable zero is required; what Negative says is left open.
        const TParsedText zero = ParseMarkingText(u"-0", kPhrases);
        QVERIFY(zero.Error.isEmpty() && zero.Value.IsZero());
    }

    void notUnderstood_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("error");
        // Expected when no value can be read at the start. If the value is understood but
        // something after it is not, the message quotes that piece instead, as in the rows from
        // "unknown word" on.
        const QString noValue = QStringLiteral("Не понял значение");
        Row("empty", {"", "Введите значение"});
        Row("blanks", {" \t ", "Введите значение"});
        Row("line breaks", {"\n\r", "Введите значение"});
        Row("letters", {"abc", noValue});
        // This and the next two are words that strtod() would accept as numbers.
        Row("nan", {"nan", noValue});
        Row("inf", {"inf", noValue});
        Row("Infinity", {"Infinity", noValue});
        Row("lone comma", {",", noValue});
        Row("lone point", {".", noValue});
        Row("unit alone", {"кОм", noValue});
        Row("tolerance alone", {"±5%", noValue});
        Row("value glued to letters", {"4.7xyz", noValue});
        // R already says ohms, so a farad unit after it contradicts the value.
        Row("ohm letter and farads", {"4R7 Ф", noValue});
        Row("Arabic-Indic digits", {"٤٧", noValue});
        Row("decoder's incomplete text", {"Не хватает данных", noValue});
        Row("unknown word", {"4k7 xyz", "Не понял: «xyz»"});
        Row("number without unit", {"4k7 5", "Не понял: «5»"});
        // The text begins like "16В", yet it must be rejected whole and not read as 16 volts with
        // a letter left over.
        Row("watts", {"4k7 16Вт", "Не понял: «16Вт»"});
        Row("signed coefficient-less", {"4k7 +5%", "Не понял: «+5%»"});
        // Three hundred ones would otherwise be a plain number, so it is the length that is
        // refused.
        Row("too long", {QString(300, u'1'), "Слишком длинная строка"});
    }

    void notUnderstood()
    {
        QFETCH(QString, input);
        QFETCH(QString, error);
        QCOMPARE(ParseMarkingText(input, kPhrases).Error, error);
    }

    // ParseExtra() reads a text that holds exactly one extra and gets no phrases. A bare number, a
    // group name or two extras at once therefore yield nothing, written here as an empty cell.
    void ringTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("extra");
        Row("±5%", {"±5%", "tol ±5"});
        Row("±0,5%", {"±0,5%", "tol ±0.5"});
        Row("+80/-20%", {"+80/-20%", "tol -20+80"});
        Row("-20..+80%", {"-20..+80%", "tol -20+80"});
        Row("0.25пФ", {"0.25пФ", "tol ±0.25 pF"});
        Row("±2пФ", {"±2пФ", "tol ±2 pF"});
        Row("16В", {"16В", "volt 16"});
        Row("6,3В", {"6,3В", "volt 6.3"});
        Row("20/25В", {"20/25В", "volt 20/25"});
        Row("±100ppm/°C", {"±100ppm/°C", "tcr 100"});
        Row("±50 ppm/К, Cyrillic К", {"±50 ppm/К", "tcr 50"});
        Row("a number alone", {"5", ""});
        Row("a group", {"Y5P", ""});
        Row("two things", {"±5% 16В", ""});
    }

    void ringTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, extra);
        const std::optional<TExtra> parsed = ParseExtra(text);
        QCOMPARE(parsed ? Describe(*parsed) : QString(), extra);
    }

    // The relation is directed: the first extra is said by the second if the second covers it. 25
    // V is covered by 20/25 V, but the pair is not covered by 25 V alone.
    void saidBy()
    {
        // Every text passed here has to be one ParseExtra() understands, since the optional is
        // dereferenced directly.
        const auto extra = [](const char* text) { return *ParseExtra(QString::fromUtf8(text)); };
        QVERIFY(ExtraSaidBy(extra("25В"), extra("20/25В")));
        QVERIFY(ExtraSaidBy(extra("20В"), extra("20/25В")));
        QVERIFY(!ExtraSaidBy(extra("20/25В"), extra("25В")));
        QVERIFY(!ExtraSaidBy(extra("16В"), extra("20/25В")));
        QVERIFY(ExtraSaidBy(extra("±5%"), extra("5%")));
        // The numbers agree, but one is a percentage and the other is in picofarads.
        QVERIFY(!ExtraSaidBy(extra("±5%"), extra("±5пФ")));
        // Different spellings compare equal once parsed: both are Minus 20 and Plus 80. In the
        // next line only Minus agrees, which is not enough.
        QVERIFY(ExtraSaidBy(extra("-20..+80%"), extra("+80/-20%")));
        QVERIFY(!ExtraSaidBy(extra("-20..+50%"), extra("+80/-20%")));
        QVERIFY(!ExtraSaidBy(extra("±50ppm"), extra("±5%")));
    }
};

// Creates a QCoreApplication without a GUI, which installTranslator() needs. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestValueParser)
#include "tst_valueparser.moc"
