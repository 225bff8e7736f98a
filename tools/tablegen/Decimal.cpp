// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/tablegen/Decimal.h"

#include "tools/tablegen/Error.h"

#include <algorithm>
#include <string_view>

namespace tablegen {

namespace {

// Zero in every spelling ("", "0", "000") comes back as "0", the single form that isZero() tests
// for.
std::string withoutLeadingZeros(std::string digits)
{
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return "0";
    digits.erase(0, first);
    return digits;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Every non-default Decimal passes through here, so digits are stripped once, while the scale
// stays as given: 1.5 and 1.50 remain unequal under operator==.
Decimal::Decimal(std::string digits, int scale)
    : m_digits(withoutLeadingZeros(std::move(digits)))
    , m_scale(scale)
{
}

// "0.08988" collects "008988" with scale 5 and is stored as "8988". A sign, an exponent, a space
// or a second point reaches the throw.
Decimal Decimal::parse(std::string_view text)
{
    std::string digits;
    int scale = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            digits += c;
            scale += point ? 1 : 0;
        } else {
            throw Error("not a decimal number: \"" + std::string(text) + "\"");
        }
    }
    // Catches empty text and a lone ".", which the loop accepts.
    if (digits.empty())
        throw Error("not a decimal number: \"" + std::string(text) + "\"");
    return Decimal(std::move(digits), scale);
}

Decimal Decimal::shifted(int places) const
{
    // While enough fraction digits exist only the scale changes: 1.5 shifted by -2 is "15" with
    // scale 3. Beyond that, zeros are appended and the scale stops at 0: 1.5 shifted by 3 is
    // "1500".
    if (places <= m_scale)
        return Decimal(m_digits, m_scale - places);
    return Decimal(m_digits + std::string(static_cast<std::size_t>(places - m_scale), '0'), 0);
}

// Works on the digit text: 0.125 to two digits stays at 0.12 because 2 is even, 0.135 becomes
// 0.14. A negative `fractionDigits` counts as 0, so whole digits are never rounded away.
Decimal Decimal::rounded(int fractionDigits) const
{
    const int drop = m_scale - std::max(fractionDigits, 0);
    if (drop <= 0)
        return *this;
    // Written out with enough leading zeros that every dropped digit exists.
    std::string digits = std::string(static_cast<std::size_t>(drop + 1), '0') + m_digits;
    const std::size_t keep = digits.size() - static_cast<std::size_t>(drop);
    const std::string_view rest = std::string_view(digits).substr(keep);
    // The whole dropped tail decides, not just its first digit: "50" is a tie, "501" is above
    // half.
    const bool aboveHalf =
        rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string_view::npos);
    const bool exactlyHalf = rest[0] == '5' && !aboveHalf;
    digits.resize(keep);
    const bool lastOdd = ((digits.back() - '0') % 2) == 1;
    if (aboveHalf || (exactlyHalf && lastOdd)) {
        // Carry: 0.996 to two digits keeps "0099", which turns into "0100" and so 1.00.
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        // The leading zeros put in above guarantee a digit to carry into.
        ++digits[i - 1];
    }
    return Decimal(std::move(digits), m_scale - drop);
}

// Any non-zero dropped digit raises the last kept one: 0.1201 to two digits gives 0.13, while
// 0.1200 gives 0.12.
Decimal Decimal::roundedUp(int fractionDigits) const
{
    const int drop = m_scale - std::max(fractionDigits, 0);
    if (drop <= 0)
        return *this;
    std::string digits = std::string(static_cast<std::size_t>(drop + 1), '0') + m_digits;
    const std::size_t keep = digits.size() - static_cast<std::size_t>(drop);
    const bool anyDropped = std::string_view(digits).substr(keep).find_first_not_of('0') != std::string_view::npos;
    digits.resize(keep);
    if (anyDropped) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        ++digits[i - 1];
    }
    return Decimal(std::move(digits), m_scale - drop);
}

Decimal Decimal::withFractionDigits(int fractionDigits) const
{
    const int wanted = std::max(fractionDigits, 0);
    if (wanted <= m_scale)
        return rounded(wanted);
    // Padding raises digits and scale together, leaving the value unchanged: 2.5 to three digits
    // is "2500" with scale 3.
    return Decimal(m_digits + std::string(static_cast<std::size_t>(wanted - m_scale), '0'), wanted);
}

std::optional<std::int64_t> Decimal::scaledTo(int scale) const
{
    if (scale < m_scale) {
        // Exact only when the digits given up are zeros.
        const auto drop = static_cast<std::size_t>(m_scale - scale);
        // 1.50 at scale 1 gives 15; 1.55 gives nullopt.
        if (m_digits.size() > drop && m_digits.find_first_not_of('0', m_digits.size() - drop) != std::string::npos)
            return std::nullopt;
        // With no digit left to keep, a non-zero value is a fraction of one unit, so only zero is
        // exact.
        if (m_digits.size() <= drop)
            return isZero() ? std::optional<std::int64_t>(0) : std::nullopt;
        return Decimal(m_digits.substr(0, m_digits.size() - drop), 0).scaledTo(0);
    }
    const std::string digits = m_digits + std::string(static_cast<std::size_t>(scale - m_scale), '0');
    // Any 18-digit number fits in 64 signed bits, so the loop below cannot overflow; longer digit
    // strings are refused, even those that would fit.
    if (digits.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

Decimal Decimal::fromScaled(std::int64_t value, int scale)
{
    if (value < 0)
        throw Error("a negative value has no decimal here: " + std::to_string(value));
    return Decimal(std::to_string(value), scale);
}

int Decimal::leadingExponent() const
{
    if (isZero())
        return 0;
    // For 0.00075, "75" with scale 5 gives 2 - 1 - 5 = -4.
    return static_cast<int>(m_digits.size()) - 1 - m_scale;
}

int Decimal::integerDigits() const
{
    // Zero or negative for values below one: 0.05 gives 1 - 2 = -1, hence the minimum of 1.
    const int whole = static_cast<int>(m_digits.size()) - m_scale;
    return std::max(whole, 1);
}

int Decimal::significantDigits() const
{
    if (isZero())
        return 0;
    // m_digits has no leading zeros, so every digit of it is significant.
    return static_cast<int>(m_digits.size());
}

bool Decimal::isZero() const
{
    return m_digits == "0";
}

std::string Decimal::toString() const
{
    std::string digits = m_digits;
    // One digit more than the scale guarantees a digit before the point: "5" with scale 2 becomes
    // "005", then "0.05".
    const auto needed = static_cast<std::size_t>(m_scale + 1);
    if (digits.size() < needed)
        digits.insert(0, needed - digits.size(), '0');
    if (m_scale > 0)
        digits.insert(digits.size() - static_cast<std::size_t>(m_scale), 1, '.');
    return digits;
}

} // namespace tablegen
