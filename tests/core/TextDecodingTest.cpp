// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TextDecoding.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    std::string bytes;
    std::string shown;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class DisplayName : public testing::TestWithParam<NameCase> {};

TEST_P(DisplayName, ShowsTheNameAsTheUserWroteIt)
{
    EXPECT_EQ(core::displayName(GetParam().bytes), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayName,
                         testing::Values(NameCase{"Utf8NameUnchanged", "53-ヨウ素", "53-ヨウ素"},
                                         NameCase{"AsciiUnchanged", "readme.txt", "readme.txt"},
                                         NameCase{"ShiftJisNameDecoded", "53-\x83\x88\x83\x45\x91\x66", "53-ヨウ素"},
                                         NameCase{"HalfWidthKanaName", "\xB6\xD8\xB3\xD1", "ｶﾘｳﾑ"},
                                         NameCase{"NeitherEncodingGetsReplacement", "a\xFF", "a\uFFFD"}),
                         [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST(ValidUtf8, RejectsOverlongSurrogateAndOutOfRange)
{
    EXPECT_TRUE(core::isValidUtf8("水素 \xF0\x9F\x8C\x8D"));
    EXPECT_FALSE(core::isValidUtf8("\xC0\xAF"));         // overlong '/'
    EXPECT_FALSE(core::isValidUtf8("\xED\xA0\x80"));     // surrogate
    EXPECT_FALSE(core::isValidUtf8("\xF4\x90\x80\x80")); // above U+10FFFF
    EXPECT_FALSE(core::isValidUtf8("\xE6\xB0"));         // cut short
}

TEST(ValidUtf8, ReplacesEachMaximalInvalidPart)
{
    std::string out;
    core::appendValidUtf8("a\xE6\xB0"
                          "b\x80\x80"
                          "c",
                          out);
    EXPECT_EQ(out, "a\uFFFDb\uFFFD\uFFFDc");
}

} // namespace
