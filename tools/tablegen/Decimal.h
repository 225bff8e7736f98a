// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A non-negative decimal number held as its digits, exactly as a source wrote it, so
// that shifting the point and rounding never pass through binary floating point.
// Beyond moving the point and rounding it only converts to and from scaled integers;
// it knows nothing of units or columns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tablegen {

class Decimal {
public:
    Decimal() = default;

    // Digits with at most one point ("1007825.031898", "0.08988", "3030775."); anything
    // else throws tablegen::Error naming `text`.
    static Decimal parse(std::string_view text);

    // The value times 10^places (negative `places` moves the point to the left).
    Decimal shifted(int places) const;
    // Rounded to `fractionDigits` digits after the point, ties to even. Never adds
    // digits: asking for more than there are returns the number unchanged.
    Decimal rounded(int fractionDigits) const;
    // Rounded up (towards larger values) to `fractionDigits` digits after the point, for
    // an uncertainty, which may be overstated but never understated. Never adds digits.
    Decimal roundedUp(int fractionDigits) const;
    // Exactly `fractionDigits` digits after the point: rounded as rounded(), or padded
    // with zeros where the number has fewer.
    Decimal withFractionDigits(int fractionDigits) const;

    // The value times 10^scale as an integer, when that is exact and fits; otherwise
    // nullopt. With fromScaled() it lets callers do integer arithmetic on fixed points.
    std::optional<std::int64_t> scaledTo(int scale) const;
    static Decimal fromScaled(std::int64_t value, int scale); // value >= 0

    int fractionDigits() const { return m_scale; }
    // The power of ten of the first non-zero digit (-4 for 0.00075, 2 for 238.05); 0 for zero.
    int leadingExponent() const;
    // The digits as an integer, point left out ("16" for 0.0000016).
    const std::string& digits() const { return m_digits; }
    // Digits before the point, at least one (the "0" of "0.5").
    int integerDigits() const;
    // Digits from the first non-zero one to the last one written, trailing zeros included.
    int significantDigits() const;
    bool isZero() const;

    // With exactly fractionDigits() digits after the point, and no point when there are none.
    std::string toString() const;

    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    Decimal(std::string digits, int scale);

    std::string m_digits = "0"; // the value times 10^m_scale, without leading zeros
    int m_scale = 0;
};

} // namespace tablegen
