// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TextDecoding.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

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

// A line of CP932 decoded in the pass that finds its end, by the SIMD decoder and by the
// plain one that stands in for it where SIMD is missing: the cases put the terminator and
// the characters on either side of the sixteen-byte blocks the SIMD decoder reads.
struct LineCase {
    const char* name;
    std::string bytes;
    std::size_t taken;
    std::string shown;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

using LineDecoder = core::LineDecoded (*)(std::string_view, char*);

class Cp932Line : public testing::TestWithParam<std::tuple<LineDecoder, LineCase>> {};

TEST_P(Cp932Line, StopsAtTheFirstTerminatorAndDecodesWhatIsBeforeIt)
{
    const auto& [decode, c] = GetParam();
    std::string room(core::kMaxUtf8PerByte * c.bytes.size() + core::kDecodeSlack, '\0');
    const core::LineDecoded line = decode(c.bytes, room.data());
    EXPECT_EQ(line.taken, c.taken);
    EXPECT_EQ(std::string(room.data(), static_cast<std::size_t>(line.out - room.data())), c.shown);
}

const std::string k15 = "012345678901234";
const std::string k16 = k15 + "5";

INSTANTIATE_TEST_SUITE_P(
    Decoders, Cp932Line,
    testing::Combine(testing::Values(&core::decodeCp932Line, &core::decodeCp932LinePlain),
                     testing::Values(LineCase{"EmptyLine", "\r\n", 0, ""},
                                     LineCase{"NoTerminator", k16 + k16 + "x", 33, k16 + k16 + "x"},
                                     LineCase{"CrLastInFirstBlock", k15 + "\rabc", 15, k15},
                                     LineCase{"LfFirstInSecondBlock", k16 + "\n" + k16, 16, k16},
                                     LineCase{"TableLine", "\x90\x85\x91\x66    H      1    1   1.0078250322\r\n", 36,
                                              "水素    H      1    1   1.0078250322"},
                                     LineCase{"AsciiRunAfterAPairInBlocksOfBothSizes",
                                              "\x90\x85" + k16 + k16 + k15 + "\r" + k16, 49, "水" + k16 + k16 + k15},
                                     LineCase{"PairAcrossBlocks", k15 + "\x90\x85" + k16 + "\r", 33, k15 + "水" + k16},
                                     LineCase{"TrailInAsciiRange", k16 + "\x83\x41\x83\x41" + k16 + "\n", 36,
                                              k16 + "アア" + k16},
                                     LineCase{"HalfWidthKanaAndDigits",
                                              "\xB6\xD8\xB3\xD1"
                                              "12\x90\x85"
                                                  + k16 + "\xB6\r",
                                              25, "ｶﾘｳﾑ12水" + k16 + "ｶ"},
                                     LineCase{"LeadByteBeforeTerminator", k16 + "\x90\r" + k16, 17, k16 + "\uFFFD"},
                                     LineCase{"LeadByteBeforeSpace", "\x90 " + k16 + "\n", 18, "\uFFFD " + k16},
                                     LineCase{"BytesThatStartNothing", "\x80\xA0\xFD\xFF" + k16 + "\r", 20,
                                              "\uFFFD\uFFFD\uFFFD\uFFFD" + k16},
                                     LineCase{"LeadByteAtTheEnd", k16 + k16 + "\x90", 33, k16 + k16 + "\uFFFD"})),
    [](const testing::TestParamInfo<std::tuple<LineDecoder, LineCase>>& info) {
        return std::string(std::get<0>(info.param) == &core::decodeCp932Line ? "Simd" : "Plain") + "_"
               + std::get<1>(info.param).name;
    });

} // namespace
