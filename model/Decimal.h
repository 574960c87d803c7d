// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

// A non-negative decimal number held exactly: Digits × 10^Exponent, Digits without trailing zeros
// (zero is Digits 0, Exponent 0). Typed values and marking values are compared in it, so that
// 4.7 kΩ typed and 47 × 100 Ω read off the rings are the same number and 0.15 is not a binary
// neighbour of itself.
struct TDecimal
{
    quint64 Digits = 0;
    int Exponent = 0;
    // More significant digits were given than Digits holds (18); Digits keeps the first ones, so
    // the number is never equal to a marking's value but is still near the right one.
    bool Truncated = false;

    static constexpr int kMaxDigits = 18;

    // Digits × 10^exponent, brought to the normal form.
    static TDecimal Of(quint64 digits, int exponent);
    // The shortest decimal that reads back as `value` (finite, not negative): what a table's 0.01
    // stands for.
    static TDecimal FromDouble(double value);

    bool IsZero() const { return Digits == 0; }
    // Number of significant digits (1 for zero).
    int DigitCount() const;
    // Power of ten of the leading digit: 2 for 470, -2 for 0.047.
    int Magnitude() const { return Exponent + DigitCount() - 1; }
    long double ToLongDouble() const;

    // The same number times 10^shift.
    TDecimal Scaled(int shift) const;
    // Rounded half away from zero to a multiple of 10^exponent.
    TDecimal RoundedAt(int exponent) const;
    TDecimal Times(const TDecimal& other) const;

    // Plain decimal notation with the least digits ("4.7", "0.022", "10"), `separator` before
    // the fraction.
    QString Text(QChar separator) const;

    friend bool operator==(const TDecimal& a, const TDecimal& b)
    {
        return a.Digits == b.Digits && a.Exponent == b.Exponent && a.Truncated == b.Truncated;
    }
};
