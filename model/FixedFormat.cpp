// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedFormat.h"

#include "Decimal.h"
#include "Value.h"

#include <cmath>
#include <string>

namespace {

// Decimal digits of |value| as an integer digit string and the power of ten of its last digit.
struct Decimal
{
    std::string digits;
    int lastExponent = 0;
};

// The shortest decimal that reads back as the same double: the number the value stands for.
// Its binary error stays out of the rounding, so 15 * 0.01 (stored just below 0.15) rounds as
// 0.15 does.
Decimal ToDecimal(double magnitude)
{
    const TDecimal d = TDecimal::FromDouble(magnitude);
    return {std::to_string(d.Digits), d.Exponent};
}

// Adds one to a digit string, growing it on carry out.
void Increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

QString FormatFixed(double value, int width, int decimals)
{
    if (!std::isfinite(value)) {
        const QString text = std::isnan(value) ? QStringLiteral("NAN")
            : value > 0                        ? QStringLiteral("INF")
                                               : QStringLiteral("-INF");
        return text.rightJustified(width, QLatin1Char(' '));
    }
    Decimal d = ToDecimal(std::fabs(value));

    // Bring the digits to exactly `decimals` places after the point.
    const int shift = d.lastExponent + decimals; // > 0: append zeros; < 0: drop digits
    if (shift >= 0) {
        d.digits.append(static_cast<std::size_t>(shift), '0');
    } else {
        const std::size_t drop = static_cast<std::size_t>(-shift);
        if (drop > d.digits.size()) {
            d.digits.assign(1, '0');
        } else {
            const bool roundUp = d.digits[d.digits.size() - drop] >= '5';
            d.digits.resize(d.digits.size() - drop);
            if (d.digits.empty())
                d.digits.assign(1, '0');
            if (roundUp)
                Increment(d.digits);
        }
    }

    std::string intPart;
    std::string fracPart;
    if (d.digits.size() > static_cast<std::size_t>(decimals)) {
        intPart = d.digits.substr(0, d.digits.size() - static_cast<std::size_t>(decimals));
        fracPart = d.digits.substr(intPart.size());
    } else {
        intPart = "0";
        fracPart
            = std::string(static_cast<std::size_t>(decimals) - d.digits.size(), '0') + d.digits;
    }
    const auto firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);

    const bool zero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    QString text = QString::fromLatin1(intPart.c_str());
    if (value < 0 && !zero)
        text.prepend(QLatin1Char('-'));
    if (decimals > 0)
        text += DecimalSeparator() + QString::fromLatin1(fracPart.c_str());
    return text.rightJustified(width, QLatin1Char(' '));
}
