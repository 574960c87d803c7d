// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueParser.h"
#include "TranslationsWatch.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// Exponents beyond this are out of every scheme's reach anyway; keeping them small keeps the
// arithmetic on them safe.
constexpr int kExponentLimit = 100000;

bool IsDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool IsWordChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'0' && u <= u'9') || ((u | 0x20) >= u'a' && (u | 0x20) <= u'z');
    return (u >= 0x0400 && u <= 0x04FF) || c.isLetterOrNumber();
}

// One case of a letter: Latin and Cyrillic directly, other scripts through Qt's tables.
char16_t CaseFolded(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return char16_t(u + 0x20);
    if (u < 0x80 || (u >= 0x0430 && u <= 0x045F))
        return u;
    if (u >= 0x0410 && u <= 0x042F)
        return char16_t(u + 0x20);
    if (u >= 0x0400 && u <= 0x040F)
        return char16_t(u + 0x50);
    return c.toCaseFolded().unicode();
}

// Significant digits of a number as they are read, the first 18 kept.
struct TDigits
{
    quint64 Digits = 0;
    int Count = 0;
    int Exponent = 0;
    bool Truncated = false;
    bool Seen = false;

    void Add(int digit, bool fraction)
    {
        Seen = true;
        if (Count == 0 && digit == 0) {
            if (fraction)
                --Exponent; // a leading zero after the point still shifts the value
            return;
        }
        if (Count < TDecimal::kMaxDigits) {
            Digits = Digits * 10 + quint64(digit);
            ++Count;
            if (fraction)
                --Exponent;
        } else {
            Truncated = Truncated || digit != 0;
            if (!fraction)
                ++Exponent;
        }
    }

    TDecimal Value(int shift) const
    {
        TDecimal d = TDecimal::Of(Digits, Exponent + shift);
        d.Truncated = d.Truncated || Truncated;
        return d;
    }
};

// A unit prefix or a letter that stands for the decimal point ("4k7"), with its power of ten.
struct TPrefix
{
    QStringView Text;
    int Scale;
};

// Matched as written: m is milli and M mega. Two-letter forms first, so that "мк" is not read
// as milli.
constexpr TPrefix kPrefixes[] {
    {u"мк", -6},
    {u"Мк", -6},
    {u"МК", -6},
    {u"µ", -6},
    {u"μ", -6},
    {u"u", -6},
    {u"U", -6},
    {u"п", -12},
    {u"П", -12},
    {u"p", -12},
    {u"P", -12},
    {u"н", -9},
    {u"Н", -9},
    {u"n", -9},
    {u"N", -9},
    {u"м", -3},
    {u"m", -3},
    {u"к", 3},
    {u"К", 3},
    {u"k", 3},
    {u"K", 3},
    {u"М", 6},
    {u"M", 6},
    {u"Г", 9},
    {u"G", 9},
    {u"Т", 12},
    {u"T", 12},
};

struct TUnit
{
    QStringView Text;
    TQuantityKind Kind;
};

// Matched in any case. R and the Cyrillic Е are the ohm letters of resistor codes ("470R").
constexpr TUnit kUnits[] {
    {u"Ohms", TQuantityKind::Resistance},
    {u"Ohm", TQuantityKind::Resistance},
    {u"Om", TQuantityKind::Resistance},
    {u"Ом", TQuantityKind::Resistance},
    {u"Ω", TQuantityKind::Resistance},
    {u"Ω", TQuantityKind::Resistance},
    {u"R", TQuantityKind::Resistance},
    {u"Е", TQuantityKind::Resistance},
    {u"F", TQuantityKind::Capacitance},
    {u"Ф", TQuantityKind::Capacitance},
    {u"Гн", TQuantityKind::Inductance},
    {u"H", TQuantityKind::Inductance},
};

// Ohm letters that can also stand for the decimal point ("4R7", "0R22", "R47").
constexpr QStringView kOhmLetters[] {u"R", u"r", u"Е", u"е"};

// Words that only label what follows, in Russian and English whatever the language shown, so
// that a text copied in one reads in the other.
constexpr QStringView kLabels[] {u"группа", u"тке", u"ткс", u"допуск", u"напряжение", u"назначение",
    u"group", u"tc", u"tcr", u"tolerance", u"voltage", u"purpose", u"type"};

// The labels the schemes write into their results and ring captions (context "Marking"): their
// words in the language shown label what follows too.
constexpr const char* kLabelSources[] {
    "Допуск", "ТКС", "ТКE", "Напряжение", "Назначение", "Группа ТКЕ:  ", "Допуск:  "};

bool IsColon(QChar c)
{
    return c == u':' || c == u'\uFF1A';
}

// The words of the shown language's labels, without their colons. Any blank parts them, as the
// text read has every blank made plain: French writes a narrow no-break space before its colon.
QStringList LookUpLabelWords()
{
    QStringList words;
    for (const char* source : kLabelSources) {
        const QString text = QCoreApplication::translate("Marking", source);
        qsizetype start = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !text[i].isSpace())
                continue;
            QString word = text.sliced(start, i - start);
            start = i + 1;
            while (!word.isEmpty() && IsColon(word.back()))
                word.chop(1);
            if (!word.isEmpty() && !words.contains(word))
                words << word;
        }
    }
    return words;
}

// The same, worked out once for each language shown: a parse runs on every keystroke.
QStringList ShownLabelWords()
{
    static quint64 shownFor = 0;
    static QStringList words;
    const quint64 generation = TranslationsGeneration();
    if (generation == 0)
        return LookUpLabelWords();
    if (generation != shownFor) {
        words = LookUpLabelWords();
        shownFor = generation;
    }
    return words;
}

// Cyrillic letters written like Latin ones, and the digit 0 written like the letter o.
constexpr std::pair<char16_t, char16_t> kLookAlikes[] {{u'а', u'a'}, {u'в', u'b'}, {u'е', u'e'},
    {u'ё', u'e'}, {u'к', u'k'}, {u'м', u'm'}, {u'н', u'h'}, {u'о', u'o'}, {u'0', u'o'},
    {u'р', u'p'}, {u'с', u'c'}, {u'т', u't'}, {u'у', u'y'}, {u'х', u'x'}};

const char16_t kPlusMinus = u'±';
const char16_t kMinusSign = u'\u2212';

class TScanner
{
public:
    explicit TScanner(QStringView text)
        : FText(text)
    { }

    qsizetype Pos = 0;

    bool AtEnd() const { return Pos >= FText.size(); }
    QChar At(qsizetype i) const { return i < FText.size() ? FText[i] : QChar(); }
    QChar Peek(qsizetype ahead = 0) const { return At(Pos + ahead); }
    void SkipSpaces()
    {
        while (!AtEnd() && FText[Pos] == u' ')
            ++Pos;
    }
    QStringView Text() const { return FText; }

    // Whether `word` is written at `at`, exactly as given or in any case.
    bool HasAt(qsizetype at, QStringView word, Qt::CaseSensitivity cs) const
    {
        if (at < 0 || at + word.size() > FText.size())
            return false;
        for (qsizetype i = 0; i < word.size(); ++i) {
            const QChar a = FText[at + i];
            const QChar b = word[i];
            if (a != b && (cs == Qt::CaseSensitive || CaseFolded(a) != CaseFolded(b)))
                return false;
        }
        return true;
    }
    // Whether a word that ends at `at` ends there (no letter or digit follows).
    bool WordEndsAt(qsizetype at) const { return at >= FText.size() || !IsWordChar(FText[at]); }
    // The colon after a label or a phrase, with the blanks before it where the language writes
    // one ("Tolérance : "); nothing when no colon follows.
    void SkipColon()
    {
        qsizetype at = Pos;
        while (At(at) == u' ')
            ++at;
        if (IsColon(At(at)))
            Pos = at + 1;
    }

private:
    QStringView FText;
};

// Reads digits with one optional fraction after a point or a comma; `groups` lets an integer
// part be written in groups of three ("4 700"), unless the group reads as the start of what
// follows ("47 100ppm" is 47 and a coefficient).
bool ReadNumber(TScanner& s, TDigits& d, int& decimals, bool groups);

bool StartsFollowingItem(const TScanner& s, qsizetype at)
{
    while (s.At(at) == u' ')
        ++at;
    const QChar c = s.At(at);
    if (c == u'%' || c == u'/' || c == kPlusMinus || c == u'+' || c == u'-' || c == kMinusSign)
        return true;
    if (c == u'V' || c == u'v' || c == u'В' || c == u'в')
        return s.WordEndsAt(at + 1);
    return s.HasAt(at, u"ppm", Qt::CaseInsensitive);
}

bool ReadNumber(TScanner& s, TDigits& d, int& decimals, bool groups)
{
    decimals = 0;
    const qsizetype start = s.Pos;
    while (IsDigit(s.Peek())) {
        d.Add(s.Peek().digitValue(), false);
        ++s.Pos;
    }
    if (groups && s.Pos > start && s.Pos - start <= 3) {
        for (;;) {
            const qsizetype g = s.Pos + 1;
            if (s.Peek() != u' ' || !IsDigit(s.At(g)) || !IsDigit(s.At(g + 1))
                || !IsDigit(s.At(g + 2)) || IsDigit(s.At(g + 3)) || StartsFollowingItem(s, g + 3))
                break;
            for (qsizetype i = g; i < g + 3; ++i)
                d.Add(s.At(i).digitValue(), false);
            s.Pos = g + 3;
        }
    }
    const QChar sep = s.Peek();
    if ((sep == u'.' || sep == u',') && IsDigit(s.Peek(1))) {
        ++s.Pos;
        while (IsDigit(s.Peek())) {
            d.Add(s.Peek().digitValue(), true);
            ++s.Pos;
            ++decimals;
        }
    }
    return d.Seen;
}

// A prefix as written at `at`, or null.
const TPrefix* PrefixAt(const TScanner& s, qsizetype at)
{
    for (const TPrefix& p : kPrefixes) {
        if (s.HasAt(at, p.Text, Qt::CaseSensitive))
            return &p;
    }
    return nullptr;
}

// The longest unit at `at` that ends a word, or null; `length` gets its length.
const TUnit* UnitAt(const TScanner& s, qsizetype at, qsizetype& length)
{
    const TUnit* best = nullptr;
    for (const TUnit& u : kUnits) {
        const QStringView text = u.Text;
        if (text.size() > (best ? length : 0) && s.HasAt(at, text, Qt::CaseInsensitive)
            && s.WordEndsAt(at + text.size())) {
            best = &u;
            length = text.size();
        }
    }
    return best;
}

// An ohm letter used as the decimal point, or a prefix letter so used, at the scanner.
bool ReadLetterPoint(TScanner& s, int& scale, TQuantityKind& kind)
{
    for (const QStringView letter : kOhmLetters) {
        if (s.HasAt(s.Pos, letter, Qt::CaseSensitive) && IsDigit(s.Peek(1))) {
            scale = 0;
            kind = TQuantityKind::Resistance;
            ++s.Pos;
            return true;
        }
    }
    if (const TPrefix* p = PrefixAt(s, s.Pos)) {
        const qsizetype length = p->Text.size();
        if (IsDigit(s.Peek(length))) {
            scale = p->Scale;
            s.Pos += length;
            return true;
        }
    }
    return false;
}

// The value at the start: a number, maybe with a letter for its point or an exponent, then
// maybe a prefix and a unit.
bool ReadValue(TScanner& s, TParsedText& out)
{
    const QChar sign = s.Peek();
    if (sign == u'-' || sign == kMinusSign) {
        out.Negative = true;
        ++s.Pos;
    } else if (sign == u'+') {
        ++s.Pos;
    }
    s.SkipSpaces();

    TDigits d;
    int decimals = 0;
    const bool leadingPoint = (s.Peek() == u'.' || s.Peek() == u',') && IsDigit(s.Peek(1));
    if (IsDigit(s.Peek()) || leadingPoint)
        ReadNumber(s, d, decimals, true);

    int scale = 0;
    bool letterPoint = false;
    if (decimals == 0 && !leadingPoint) {
        letterPoint = ReadLetterPoint(s, scale, out.Kind);
        if (letterPoint) {
            while (IsDigit(s.Peek())) {
                d.Add(s.Peek().digitValue(), true);
                ++s.Pos;
                ++decimals;
            }
            out.ScaleWritten = true;
        }
    }
    if (!d.Seen)
        return false;

    int exponent = 0;
    const QChar e = s.Peek();
    if (!letterPoint && (e == u'e' || e == u'E')) {
        qsizetype at = s.Pos + 1;
        const bool negative = s.At(at) == u'-';
        if (s.At(at) == u'-' || s.At(at) == u'+')
            ++at;
        if (IsDigit(s.At(at))) {
            s.Pos = at;
            while (IsDigit(s.Peek())) {
                if (exponent < kExponentLimit)
                    exponent = exponent * 10 + s.Peek().digitValue();
                ++s.Pos;
            }
            exponent = negative ? -exponent : exponent;
        }
    }

    const qsizetype afterNumber = s.Pos;
    s.SkipSpaces();
    // A prefix and a unit, a unit alone or a prefix alone: the longest that ends a word.
    qsizetype bestLength = 0;
    int bestScale = 0;
    const TUnit* bestUnit = nullptr;
    if (!letterPoint) {
        if (const TPrefix* p = PrefixAt(s, s.Pos)) {
            const qsizetype length = p->Text.size();
            // "4.7 к Ом": a blank may part the prefix from its unit.
            qsizetype unitAt = s.Pos + length;
            while (s.At(unitAt) == u' ')
                ++unitAt;
            qsizetype unitLength = 0;
            if (const TUnit* u = UnitAt(s, unitAt, unitLength)) {
                bestLength = unitAt - s.Pos + unitLength;
                bestScale = p->Scale;
                bestUnit = u;
            } else if (s.WordEndsAt(s.Pos + length)) {
                bestLength = length;
                bestScale = p->Scale;
            }
        }
    }
    qsizetype unitLength = 0;
    if (const TUnit* u = UnitAt(s, s.Pos, unitLength); u && unitLength >= bestLength) {
        bestLength = unitLength;
        bestScale = 0;
        bestUnit = u;
    }
    if (bestLength > 0) {
        s.Pos += bestLength;
        scale += bestScale;
        out.ScaleWritten = true;
        if (bestUnit) {
            if (out.Kind != TQuantityKind::Unknown && out.Kind != bestUnit->Kind)
                return false; // "4R7 Ф"
            out.Kind = bestUnit->Kind;
        }
    } else {
        s.Pos = afterNumber;
    }

    out.Value = d.Value(scale + exponent);
    out.Scale = scale;
    out.Decimals = decimals;
    return true;
}

// A number for an item after the value: digits with one optional fraction.
bool ReadItemNumber(TScanner& s, TDecimal& value)
{
    TDigits d;
    int decimals = 0;
    const bool leadingPoint = (s.Peek() == u'.' || s.Peek() == u',') && IsDigit(s.Peek(1));
    if (!IsDigit(s.Peek()) && !leadingPoint)
        return false;
    ReadNumber(s, d, decimals, false);
    value = d.Value(0);
    return true;
}

enum class TSign { None, PlusMinus, Plus, Minus };

TSign ReadSign(TScanner& s)
{
    const QChar c = s.Peek();
    if (c == kPlusMinus) {
        ++s.Pos;
        return TSign::PlusMinus;
    }
    if (s.HasAt(s.Pos, u"+/-", Qt::CaseSensitive)) {
        s.Pos += 3;
        return TSign::PlusMinus;
    }
    if (s.HasAt(s.Pos, u"+-", Qt::CaseSensitive)) {
        s.Pos += 2;
        return TSign::PlusMinus;
    }
    if (c == u'+') {
        ++s.Pos;
        return TSign::Plus;
    }
    if (c == u'-' || c == kMinusSign) {
        ++s.Pos;
        return TSign::Minus;
    }
    return TSign::None;
}

bool ReadPicofarads(TScanner& s)
{
    for (const QStringView unit : {QStringView(u"пФ"), QStringView(u"pF")}) {
        if (s.HasAt(s.Pos, unit, Qt::CaseInsensitive) && s.WordEndsAt(s.Pos + unit.size())) {
            s.Pos += unit.size();
            return true;
        }
    }
    return false;
}

bool ReadVolts(TScanner& s)
{
    const QChar c = s.Peek();
    if ((c == u'V' || c == u'v' || c == u'В' || c == u'в') && s.WordEndsAt(s.Pos + 1)) {
        ++s.Pos;
        return true;
    }
    return false;
}

bool ReadPpm(TScanner& s)
{
    if (!s.HasAt(s.Pos, u"ppm", Qt::CaseInsensitive))
        return false;
    s.Pos += 3;
    // "/°C", "/°С", "/C", "/K" after it.
    if (s.Peek() == u'/') {
        qsizetype at = s.Pos + 1;
        if (s.At(at) == u'°')
            ++at;
        const QChar unit = s.At(at);
        if (unit == u'C' || unit == u'С' || unit == u'K' || unit == u'К')
            s.Pos = at + 1;
    }
    return s.WordEndsAt(s.Pos);
}

// "-20..+50%", "+80/-20%" and the like, after the first sign and number.
bool ReadOtherSide(TScanner& s, TSign first, const TDecimal& firstValue, TExtra& out)
{
    s.SkipSpaces();
    if (s.Peek() == u'%')
        ++s.Pos;
    s.SkipSpaces();
    if (s.HasAt(s.Pos, u"...", Qt::CaseSensitive))
        s.Pos += 3;
    else if (s.HasAt(s.Pos, u"..", Qt::CaseSensitive))
        s.Pos += 2;
    else if (s.Peek() == u'/' || s.Peek() == u'\u2026')
        ++s.Pos;
    s.SkipSpaces();
    const TSign second = ReadSign(s);
    if (second != (first == TSign::Plus ? TSign::Minus : TSign::Plus))
        return false;
    s.SkipSpaces();
    TDecimal secondValue;
    if (!ReadItemNumber(s, secondValue))
        return false;
    s.SkipSpaces();
    if (s.Peek() != u'%')
        return false;
    ++s.Pos;
    out.Kind = TExtra::TKind::Tolerance;
    out.Plus = first == TSign::Plus ? firstValue : secondValue;
    out.Minus = first == TSign::Plus ? secondValue : firstValue;
    return true;
}

// One tolerance, voltage or coefficient at the scanner; the scanner is left after it.
bool ReadItem(TScanner& s, TExtra& out)
{
    const TSign sign = ReadSign(s);
    s.SkipSpaces();
    TDecimal value;
    if (!ReadItemNumber(s, value))
        return false;
    if (sign == TSign::Plus || sign == TSign::Minus)
        return ReadOtherSide(s, sign, value, out);

    const qsizetype afterNumber = s.Pos;
    if (sign == TSign::None && s.Peek() == u'/') {
        // A pair of voltages, "20/25В".
        ++s.Pos;
        TDecimal second;
        if (ReadItemNumber(s, second)) {
            s.SkipSpaces();
            if (ReadVolts(s)) {
                out.Kind = TExtra::TKind::Voltage;
                out.Minus = value;
                out.Plus = second;
                return true;
            }
        }
        s.Pos = afterNumber;
    }
    s.SkipSpaces();
    out.Minus = value;
    if (s.Peek() == u'%') {
        ++s.Pos;
        out.Kind = TExtra::TKind::Tolerance;
        out.Plus = value;
        return true;
    }
    if (ReadPicofarads(s)) {
        out.Kind = TExtra::TKind::Tolerance;
        out.Plus = value;
        out.Absolute = true;
        return true;
    }
    if (ReadPpm(s)) {
        out.Kind = TExtra::TKind::TempCoefficient;
        return true;
    }
    if (sign == TSign::None && ReadVolts(s)) {
        out.Kind = TExtra::TKind::Voltage;
        return true;
    }
    return false;
}

// Whether the folded `word` is written at `at` and ends a word there; its length in `length`.
bool FoldedWordAt(const TScanner& s, qsizetype at, QStringView word, qsizetype& length)
{
    const QStringView text = s.Text();
    if (word.isEmpty() || at + word.size() > text.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (text[at + i] != word[i] && FoldForPhrase(text[at + i]) != FoldForPhrase(word[i]))
            return false;
    }
    if (!s.WordEndsAt(at + word.size()) && IsWordChar(word.back()))
        return false;
    length = word.size();
    return true;
}

// The copied text made plain: every kind of blank one space, invisible format marks gone, a
// line break or the start of a colour list ("— Желтый, ...") noted.
QString Plain(QStringView text, bool& complete)
{
    QString out(text.size(), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    qsizetype n = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029 || u == 0x85 || u == 0x0B
            || u == 0x0C) {
            complete = true;
            to[n++] = u' ';
        } else if (u == 0x2014 || u == 0x2013) {
            complete = true;
            break;
        } else if (u < 0x80 ? (u == u' ' || u == u'\t')
                            : (u < 0x0400 || u > 0x04FF) && c.isSpace()) {
            to[n++] = u' ';
        } else if (u < 0x80 || (u >= 0x0400 && u <= 0x04FF)
            || c.category() != QChar::Other_Format) {
            to[n++] = u;
        }
    }
    out.truncate(n);
    return out;
}

QString NotUnderstood(QStringView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && text[end] != u' ' && end - at < 16)
        ++end;
    QString word = text.sliced(at, end - at).toString();
    if (end < text.size() && text[end] != u' ')
        word += u'…';
    return QCoreApplication::translate("ValueEntry", "Не понял: «%1»").arg(word);
}

} // namespace

char16_t FoldForPhrase(QChar c)
{
    const char16_t u = CaseFolded(c);
    for (const auto& [from, to] : kLookAlikes) {
        if (u == from)
            return to;
    }
    return u;
}

bool ExtraSaidBy(const TExtra& wanted, const TExtra& said)
{
    if (wanted.Kind != said.Kind)
        return false;
    switch (wanted.Kind) {
    case TExtra::TKind::Tolerance:
        return wanted.Absolute == said.Absolute && wanted.Minus == said.Minus
            && wanted.Plus == said.Plus;
    case TExtra::TKind::TempCoefficient:
        return wanted.Minus == said.Minus;
    case TExtra::TKind::Phrase:
        return wanted.Ring == said.Ring && wanted.Entry == said.Entry;
    case TExtra::TKind::Voltage: {
        auto among = [&](const TDecimal& v) {
            return v == said.Minus || (!said.Plus.IsZero() && v == said.Plus);
        };
        return among(wanted.Minus) && (wanted.Plus.IsZero() || among(wanted.Plus));
    }
    }
    return false;
}

std::optional<TExtra> ParseExtra(QStringView text)
{
    TScanner s(text.trimmed());
    TExtra extra;
    if (!ReadItem(s, extra))
        return std::nullopt;
    s.SkipSpaces();
    if (!s.AtEnd())
        return std::nullopt;
    extra.Length = s.Pos;
    return extra;
}

TParsedText ParseMarkingText(QStringView text, std::span<const TPhrase> phrases)
{
    TParsedText out;
    if (text.size() > kMaxMarkingText) {
        out.Error = QCoreApplication::translate("ValueEntry", "Слишком длинная строка");
        return out;
    }
    out.Plain = Plain(text, out.Complete);
    const QString& plain = out.Plain;
    TScanner s(plain);
    s.SkipSpaces();
    if (s.AtEnd()) {
        out.Error = QCoreApplication::translate("ValueEntry", "Введите значение");
        return out;
    }
    if (!ReadValue(s, out)) {
        out.Error = QCoreApplication::translate("ValueEntry", "Не понял значение");
        return out;
    }
    // The value must end a word: "4.7xyz" is not 4.7 followed by something.
    if (!s.WordEndsAt(s.Pos) && IsWordChar(s.At(s.Pos - 1))) {
        out.Error = QCoreApplication::translate("ValueEntry", "Не понял значение");
        return out;
    }

    // The first letter of each phrase, folded once rather than at every word.
    QVarLengthArray<char16_t, 64> firsts;
    for (const TPhrase& p : phrases)
        firsts.append(p.Text.isEmpty() ? char16_t(0) : FoldForPhrase(p.Text.front()));
    const QStringList shownLabels = ShownLabelWords();

    for (;;) {
        // What parts the items; a point only where no number follows ("4.7 кОм.").
        while (!s.AtEnd()
            && (s.Peek() == u' ' || s.Peek() == u',' || s.Peek() == u';' || s.Peek() == u'/'
                || s.Peek() == u'|' || (s.Peek() == u'.' && !IsDigit(s.Peek(1)))))
            ++s.Pos;
        if (s.AtEnd())
            break;
        const qsizetype start = s.Pos;

        // The longest phrase of the scheme written here.
        int phrase = -1;
        qsizetype phraseLength = 0;
        const char16_t first = FoldForPhrase(s.Peek());
        for (int i = 0; i < int(phrases.size()); ++i) {
            qsizetype length = 0;
            if (firsts[i] == first && FoldedWordAt(s, start, phrases[std::size_t(i)].Text, length)
                && length > phraseLength) {
                phrase = i;
                phraseLength = length;
            }
        }
        if (phrase >= 0) {
            s.Pos += phraseLength;
            if (phrases[std::size_t(phrase)].Ring >= 0) {
                if (out.Extras.size() >= 16) {
                    out.Error = QCoreApplication::translate("ValueEntry", "Слишком много данных");
                    return out;
                }
                TExtra extra;
                extra.Kind = TExtra::TKind::Phrase;
                extra.Ring = phrases[std::size_t(phrase)].Ring;
                extra.Entry = phrases[std::size_t(phrase)].Entry;
                extra.Start = start;
                extra.Length = phraseLength;
                out.Extras.append(extra);
            }
            s.SkipColon();
            continue;
        }
        // The longest label written here: "TK-Gruppe" rather than "TK".
        qsizetype labelLength = 0;
        auto longerLabel = [&](QStringView word) {
            qsizetype length = 0;
            if (FoldedWordAt(s, start, word, length))
                labelLength = std::max(labelLength, length);
        };
        std::for_each(std::begin(kLabels), std::end(kLabels), longerLabel);
        std::for_each(shownLabels.cbegin(), shownLabels.cend(), longerLabel);
        if (labelLength > 0) {
            s.Pos += labelLength;
            s.SkipColon();
            continue;
        }

        TExtra extra;
        if (!ReadItem(s, extra) || (!s.WordEndsAt(s.Pos) && IsWordChar(s.At(s.Pos - 1)))) {
            out.Error = NotUnderstood(plain, start);
            return out;
        }
        if (out.Extras.size() >= 16) {
            out.Error = QCoreApplication::translate("ValueEntry", "Слишком много данных");
            return out;
        }
        extra.Start = start;
        extra.Length = s.Pos - start;
        out.Extras.append(extra);
    }
    return out;
}
