// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every code of CP932 a decoder must know, for the tests that go through them all: each
// single byte 0x00 to 0xFF, then each lead byte (0x81 to 0x9F, 0xE0 to 0xFC) with each
// trail byte 0x40 to 0xFC.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace fixture {

inline const std::vector<std::string>& allCodes()
{
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all;
        all.reserve(256 + 60 * 189);
        for (unsigned b = 0; b < 256; ++b)
            all.emplace_back(1, static_cast<char>(b));
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (lead > 0x9F && lead < 0xE0)
                continue;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
                all.push_back({static_cast<char>(lead), static_cast<char>(trail)});
        }
        return all;
    }();
    return codes;
}

inline bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// A digest of what `decode` makes of every code, in the order of allCodes(): FNV-1a over
// each decoding in UTF-8, its length first.
template <typename Decode> std::uint64_t digestOfEveryDecoding(Decode decode)
{
    std::uint64_t digest = 14695981039346656037u;
    const auto add = [&](unsigned char byte) {
        digest ^= byte;
        digest *= 1099511628211u;
    };
    for (const std::string& code : allCodes()) {
        const std::string decoded = decode(code);
        add(static_cast<unsigned char>(decoded.size()));
        for (const char c : decoded)
            add(static_cast<unsigned char>(c));
    }
    return digest;
}

// The digest of glibc's "CP932" (2.36 and on), U+FFFD where it has no character: the
// POSIX tests take it from glibc live, the tests of every system from the program's table.
constexpr std::uint64_t kGlibcDigest = 13144105904947758678u;

// "0x8140" for the pair 0x81 0x40.
inline std::string hex(const std::string& code)
{
    std::string text = "0x";
    for (const char c : code) {
        char digits[3] = {};
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
        text += digits;
    }
    return text;
}

} // namespace fixture
