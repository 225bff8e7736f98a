// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cp932/Cp932.h"

#include "core/Cp932Codes.h"

#include <cstdint>
#include <vector>

namespace cp932 {

namespace {

bool isLeadByte(unsigned b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The NEC-selected IBM extensions repeat characters that rows 0xFA to 0xFC (and the NEC
// rows) also have; glibc writes those, as Windows does.
bool isNecSelectedIbm(unsigned code)
{
    return code >= 0xED00 && code <= 0xEEFF;
}

// Every character of the program's table and the code that writes it: where the table
// has several codes for one character, the lowest that is not a NEC-selected IBM
// extension, which is glibc's choice for every such character; and the characters glibc
// writes that no code decodes to.
class Encoder {
public:
    Encoder()
        : m_codes(0x10000, -1)
    {
        for (unsigned b = 0; b < 256; ++b)
            take(core::kCp932SingleBytes[b], b);
        std::size_t row = 0;
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLeadByte(lead))
                continue;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
                take(core::kCp932Pairs[row][trail - 0x40], lead << 8 | trail);
            ++row;
        }
        for (const core::Cp932OneWay& oneWay : core::kCp932OneWay)
            take(oneWay.character, oneWay.code);
    }

    // The code for `c`, or -1 when CP932 has none.
    std::int32_t code(char32_t c) const { return c < m_codes.size() ? m_codes[c] : -1; }

private:
    void take(char16_t c, unsigned code)
    {
        if (c == u'\uFFFD' || c == u'\uFFFF')
            return; // no character, or a lead byte
        std::int32_t& known = m_codes[c];
        const bool better = known < 0 || (isNecSelectedIbm(static_cast<unsigned>(known)) && !isNecSelectedIbm(code));
        if (better)
            known = static_cast<std::int32_t>(code);
    }

    std::vector<std::int32_t> m_codes;
};

[[noreturn]] void fail(std::string_view utf8, std::size_t at, bool incomplete)
{
    throw Error("\"" + std::string(utf8) + "\" cannot be written in CP932 (from byte " + std::to_string(at)
                + (incomplete ? ", incomplete)" : ")"));
}

// The character at `utf8[at]` and its length in bytes; 0 for no valid character, -1 for one
// cut short by the end.
int nextCharacter(std::string_view utf8, std::size_t at, char32_t& c)
{
    const auto lead = static_cast<unsigned char>(utf8[at]);
    int length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        if (at + static_cast<std::size_t>(k) >= utf8.size())
            return -1;
        const auto next = static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80)
            return 0;
        c = c << 6 | (next & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string encode(std::string_view utf8)
{
    static const Encoder encoder;
    std::string out;
    out.reserve(utf8.size()); // CP932 never takes more bytes than UTF-8
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t c = 0;
        const int length = nextCharacter(utf8, at, c);
        if (length <= 0)
            fail(utf8, at, length < 0);
        const std::int32_t code = encoder.code(c);
        if (code < 0)
            fail(utf8, at, false);
        if (code > 0xFF)
            out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
        at += static_cast<std::size_t>(length);
    }
    return out;
}

int cellWidth(std::string_view utf8)
{
    return static_cast<int>(encode(utf8).size());
}

} // namespace cp932
