// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <variant>

// Fixed point with four decimals: the stored count is the value times 10000.
struct TCurrency
{
    qint64 Units = 0;
    friend bool operator==(const TCurrency&, const TCurrency&) = default;
};

// A constant value as written in a scheme's data tables. Kept a literal type so that the
// tables can be constexpr arrays; TValue turns it into the runtime variant.
struct TValueLit
{
    enum class Kind : quint8 { Integer, Double, Currency, String };
    Kind kind = Kind::Integer;
    qint64 integer = -1; // Integer, or the Currency units
    double real = 0.0;
    const char* text = nullptr; // UTF-8
};

constexpr TValueLit Int(qint32 v)
{
    return {TValueLit::Kind::Integer, v, 0.0, nullptr};
}
constexpr TValueLit Dbl(double v)
{
    return {TValueLit::Kind::Double, 0, v, nullptr};
}
// Rounds to the nearest 1/10000, as a decimal literal such as 0.05 is meant.
constexpr TValueLit Cur(double v)
{
    return {TValueLit::Kind::Currency, static_cast<qint64>(v * 10000.0 + (v < 0 ? -0.5 : 0.5)), 0.0,
        nullptr};
}
constexpr TValueLit Str(const char* v)
{
    return {TValueLit::Kind::String, 0, 0.0, v};
}

// The value a colour carries in a ring: Integer, Double, Currency or String.
class TValue
{
public:
    using Variant = std::variant<qint32, double, TCurrency, QString>;

    TValue() = default;
    TValue(qint32 v)
        : FValue(v)
    { }
    TValue(double v)
        : FValue(v)
    { }
    TValue(TCurrency v)
        : FValue(v)
    { }
    TValue(const QString& v)
        : FValue(v)
    { }
    TValue(const TValueLit& lit);

    bool IsInteger() const { return std::holds_alternative<qint32>(FValue); }
    bool IsDouble() const { return std::holds_alternative<double>(FValue); }
    bool IsCurrency() const { return std::holds_alternative<TCurrency>(FValue); }
    bool IsString() const { return std::holds_alternative<QString>(FValue); }
    const Variant& Raw() const { return FValue; }

    // Decimal text: Integer plain, Double shortest general form of up to 15 significant
    // digits, Currency with up to four decimals, String unchanged. Uses DecimalSeparator().
    QString Text() const;
    // Numeric reading; a String is read as a number in either separator, 0 if it is none.
    double ToDouble() const;

    friend TValue operator+(const TValue& a, const TValue& b);
    friend TValue operator*(const TValue& a, const TValue& b);
    friend bool operator==(const TValue&, const TValue&) = default;

private:
    Variant FValue {qint32(-1)};
};

// The decimal separator of every number the program writes. Read from the user's locale the
// first time it is asked for, unless set before.
void SetDecimalSeparator(QChar c);
QChar DecimalSeparator();
QChar SystemDecimalSeparator();
