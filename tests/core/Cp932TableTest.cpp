// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's CP932 table, on every system: every single byte and every lead and trail
// byte pair decodes to the characters recorded in AllCodes.h (a digest of them all, which
// the POSIX tests take from glibc's converter, as they compare the table with it code by
// code), and the tests' encoder writes every character back as a code that decodes to it.
#include "AllCodes.h"

#include "core/TextDecoding.h"
#include "tools/cp932/Cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp932AllCodes, DecodeToTheRecordedCharacters)
{
    EXPECT_EQ(fixture::allCodes().size(), 256u + 60u * 189u);
    const auto program = [](const std::string& code) {
        std::string decoded;
        core::appendCp932AsUtf8(code, decoded);
        return decoded;
    };
    EXPECT_EQ(fixture::digestOfEveryDecoding(program), fixture::kGlibcDigest);
}

TEST(Cp932AllCodes, EveryCharacterIsWrittenAsACodeThatDecodesToIt)
{
    int characters = 0;
    for (const std::string& code : fixture::allCodes()) {
        std::string decoded;
        core::appendCp932AsUtf8(code, decoded);
        if (decoded.find("\uFFFD") != std::string::npos)
            continue; // no character, or a lead byte before a byte that is no trail
        std::string back;
        core::appendCp932AsUtf8(cp932::encode(decoded), back);
        EXPECT_EQ(back, decoded) << "code " << fixture::hex(code);
        ++characters;
    }
    EXPECT_GT(characters, 7000);
}

} // namespace
