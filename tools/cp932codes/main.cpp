// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// cp932codes: writes, on its standard output, the C++ header that holds CP932 as glibc's
// iconv "CP932" converts it: what every single byte and every lead and trail byte pair
// decodes to. The program decodes through that header on every system, so that a file
// shows the same characters everywhere and no converter is needed when it runs.
#include <cerrno>
#include <cstdio>
#include <gnu/libc-version.h>
#include <iconv.h>
#include <string>

namespace {

// What iconv made of one or two bytes on their own.
enum class Outcome { Character, Incomplete, Invalid };

struct Decoded {
    Outcome outcome = Outcome::Invalid;
    char32_t character = 0;
};

Decoded decode(iconv_t cd, const std::string& bytes)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    unsigned char out[16] = {};
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    const std::size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    if (done == static_cast<std::size_t>(-1))
        return {errno == EINVAL ? Outcome::Incomplete : Outcome::Invalid, 0};
    if (inLeft != 0 || sizeof out - outLeft != 4)
        return {}; // no character, or more than one: neither is CP932 as a table holds it
    return {Outcome::Character,
            char32_t{out[0]} | char32_t{out[1]} << 8 | char32_t{out[2]} << 16 | char32_t{out[3]} << 24};
}

// The CP932 bytes glibc writes for one character given in UTF-32LE; empty when it cannot.
std::string encode(iconv_t cd, const std::string& utf32)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(utf32.data());
    std::size_t inLeft = utf32.size();
    char out[8] = {};
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
        return {};
    return std::string(out, sizeof out - outLeft);
}

bool isLeadByte(unsigned b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// A character as the header writes it: itself when it is plainly visible, otherwise as a
// universal character name (controls, spaces, the private use area, U+FFFD).
std::string source(char32_t c)
{
    const bool plain = c > 0x7F && c != 0x3000 && c != 0xFFFD && c != 0xFEFF && !(c >= 0x80 && c <= 0xA0)
                       && !(c >= 0x2000 && c <= 0x200F) && !(c >= 0xE000 && c <= 0xF8FF);
    char text[16] = {};
    if (!plain) {
        std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(c));
        return text;
    }
    std::string utf8;
    if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | (c >> 6));
    } else {
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
    return utf8;
}

bool fail(const char* what)
{
    std::fprintf(stderr, "cp932codes: %s\n", what);
    return false;
}

bool write(iconv_t cd)
{
    // The tags are split so that licence checkers read them as this file's words only.
    std::printf("// SPDX"
                "-FileCopyrightText: 2026 Valmoren table developers\n"
                "//\n"
                "// SPDX"
                "-License-Identifier: GPL-3.0-or-later\n"
                "\n"
                "// CP932 (Shift-JIS as Windows extends it) as glibc %s's iconv \"CP932\" converts it,\n"
                "// for every single byte and every lead and trail byte pair: the data the program decodes\n"
                "// data files and file names by, the same on every system. Generated, not edited: made\n"
                "// again, when glibc's table is to be taken anew, by\n"
                "//   cmake --build build/dev --target cp932codes\n"
                "//   build/dev/tools/cp932codes/cp932codes > core/Cp932Codes.h\n"
                "// and the core's tests compare it with glibc's converter code by code.\n"
                "#pragma once\n"
                "\n"
                "#include <array>\n"
                "#include <string_view>\n"
                "\n"
                "namespace core {\n"
                "\n",
                gnu_get_libc_version());

    // The single bytes: a character, U+FFFD where glibc rejects the byte, U+FFFF for a
    // lead byte, whose characters are in the pairs.
    std::printf("// What each byte 0x00 to 0xFF decodes to on its own: U+FFFD for a byte that is no\n"
                "// character, U+FFFF for a lead byte (its characters are in kCp932Pairs).\n"
                "inline constexpr std::u16string_view kCp932SingleBytes = std::u16string_view(\n");
    for (unsigned row = 0; row < 16; ++row) {
        std::string line = "    u\"";
        for (unsigned b = row * 16; b < row * 16 + 16; ++b) {
            const Decoded d = decode(cd, std::string(1, static_cast<char>(b)));
            if ((d.outcome == Outcome::Incomplete) != isLeadByte(b))
                return fail("glibc's lead bytes are not 0x81-0x9F and 0xE0-0xFC");
            if (d.outcome == Outcome::Character && d.character > 0xFFFF)
                return fail("glibc decodes a byte beyond the BMP");
            const char32_t c = d.outcome == Outcome::Character ? d.character : isLeadByte(b) ? 0xFFFF : 0xFFFD;
            char text[8] = {};
            std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(c));
            line += text;
        }
        std::printf("%s\"%s\n", line.c_str(), row == 15 ? ",\n    256);" : "");
    }

    // The pairs: one row of trail bytes 0x40 to 0xFC a lead byte, in the order of the lead
    // bytes; U+FFFD where glibc maps no character (0x7F, no trail byte, included).
    std::printf("\n"
                "// The lead bytes 0x81 to 0x9F and 0xE0 to 0xFC in order, each with what it decodes to\n"
                "// followed by each trail byte 0x40 to 0xFC (0x7F, which is none, included): U+FFFD for\n"
                "// a pair that is no character.\n"
                "inline constexpr std::array<std::u16string_view, 60> kCp932Pairs = {\n");
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLeadByte(lead))
            continue;
        std::printf("    // 0x%02X\n", lead);
        for (unsigned start = 0x40; start <= 0xFC; start += 16) {
            std::string line = "    u\"";
            for (unsigned trail = start; trail < start + 16 && trail <= 0xFC; ++trail) {
                const Decoded d = decode(cd, {static_cast<char>(lead), static_cast<char>(trail)});
                if (d.outcome == Outcome::Character && (d.character > 0xFFFF || d.character < 0x80))
                    return fail("glibc decodes a pair outside the BMP or into ASCII");
                line += source(d.outcome == Outcome::Character ? d.character : 0xFFFD);
            }
            std::printf("%s\"%s\n", line.c_str(), start + 16 > 0xFC ? (lead == 0xFC ? "};" : ",") : "");
        }
    }
    // The characters glibc writes in CP932 but no code decodes to (U+00A5 as 0x5C, ...),
    // for the encoder that tests and the tables' generator use; the program only decodes.
    iconv_t encoder = iconv_open("CP932", "UTF-32LE");
    if (encoder == reinterpret_cast<iconv_t>(-1))
        return fail("glibc's iconv cannot convert to CP932");
    std::printf("\n"
                "// Characters glibc writes in CP932 that no code decodes to, with the code it writes;\n"
                "// only the encoder of the tests and the tables' generator reads them.\n"
                "struct Cp932OneWay {\n"
                "    char16_t character;\n"
                "    char16_t code;\n"
                "};\n"
                "inline constexpr Cp932OneWay kCp932OneWay[] = {\n");
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const unsigned char in[4] = {static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>(c >> 8), 0, 0};
        const std::string bytes = encode(encoder, std::string(reinterpret_cast<const char*>(in), 4));
        if (bytes.empty() || bytes.size() > 2)
            continue;
        const Decoded back = decode(cd, bytes);
        if (back.outcome == Outcome::Character && back.character == c)
            continue;
        unsigned code = static_cast<unsigned char>(bytes[0]);
        if (bytes.size() == 2)
            code = code << 8 | static_cast<unsigned char>(bytes[1]);
        std::printf("    {0x%04X, 0x%04X}, // %s\n", static_cast<unsigned>(c), code, source(c).c_str());
    }
    iconv_close(encoder);
    std::printf("};\n"
                "\n"
                "} // namespace core\n");
    return true;
}

} // namespace

int main()
{
    // Native-endian UTF-32 would do as well; little-endian keeps decode() plain.
    iconv_t cd = iconv_open("UTF-32LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "cp932codes: glibc's iconv has no \"CP932\" converter here (its gconv modules, "
                             "package libc6, are missing or unreadable); the table cannot be made\n");
        return 1;
    }
    const bool written = write(cd);
    iconv_close(cd);
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
