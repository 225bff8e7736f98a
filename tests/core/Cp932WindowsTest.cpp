// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How Windows' own code page 932 (MultiByteToWideChar) differs from the program's table,
// over every code: only in single bytes that glibc rejects and Windows maps, which is why
// the program decodes by its own table on Windows too.
#include "AllCodes.h"

#include "core/TextDecoding.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <windows.h>

namespace {

// Windows' decoding of `code` in UTF-8; with `strict` (MB_ERR_INVALID_CHARS) a code it
// rejects becomes U+FFFD, as the program shows it.
std::string windowsDecoding(const std::string& code, bool strict)
{
    wchar_t wide[8] = {};
    const int units = MultiByteToWideChar(932, strict ? MB_ERR_INVALID_CHARS : 0, code.data(),
                                          static_cast<int>(code.size()), wide, 8);
    if (units <= 0)
        return "\uFFFD";
    char utf8[32] = {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, units, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, static_cast<std::size_t>(std::max(length, 0)));
}

// The codes where Windows and the program decode differently, with what Windows gives.
std::map<std::string, std::string> differences(bool strict)
{
    std::map<std::string, std::string> differing;
    for (const std::string& code : fixture::allCodes()) {
        std::string decoded;
        core::appendCp932AsUtf8(code, decoded);
        // A pair no table knows, or a lead byte alone, Windows without the flag reads as
        // "・": not a character of its own, so for those only the flag's answer counts.
        const bool pair = code.size() == 2;
        const bool lead = fixture::isLeadByte(static_cast<unsigned char>(code[0]));
        const std::string windows = windowsDecoding(code, strict || pair || lead);
        if (pair && windows == "\uFFFD" && decoded.starts_with("\uFFFD"))
            continue; // neither has a character for it
        if (windows != decoded)
            differing[fixture::hex(code)] = windows;
    }
    return differing;
}

TEST(WindowsCodePage932, RejectingWhatItCannotDecodeDiffersOnlyIn0x80)
{
    EXPECT_EQ(differences(true), (std::map<std::string, std::string>{{"0x80", "\u0080"}}));
}

// Without MB_ERR_INVALID_CHARS, as most Windows programs call it, 0xA0 and 0xFD to 0xFF
// become private-use characters too.
TEST(WindowsCodePage932, ByDefaultDiffersInFiveSingleBytes)
{
    EXPECT_EQ(differences(false),
              (std::map<std::string, std::string>{
                  {"0x80", "\u0080"}, {"0xA0", "\uF8F0"}, {"0xFD", "\uF8F1"}, {"0xFE", "\uF8F2"}, {"0xFF", "\uF8F3"}}));
}

} // namespace
