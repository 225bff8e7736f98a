// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's CP932 table against glibc's own "CP932" converter, live, code by code: a
// table that is stale or wrong fails here. And the tests' encoder against glibc's, for
// every character of the Basic Multilingual Plane.
#include "AllCodes.h"

#include "core/TextDecoding.h"
#include "tools/cp932/Cp932.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <optional>
#include <string>

namespace {

class Iconv {
public:
    Iconv(const char* to, const char* from)
        : m_cd(iconv_open(to, from))
    {
    }
    ~Iconv()
    {
        if (ok())
            iconv_close(m_cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // All of `bytes` converted, or nothing when glibc stops anywhere.
    std::optional<std::string> convert(const std::string& bytes) const
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char out[16] = {};
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        if (iconv(m_cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
            return std::nullopt;
        return std::string(out, sizeof out - outLeft);
    }

private:
    iconv_t m_cd;
};

// What the program must make of `code`: glibc's character; where glibc has none, U+FFFD,
// and for a lead byte before a byte that is no trail byte, U+FFFD and that byte afresh.
std::string glibcDecoding(const Iconv& glibc, const std::string& code)
{
    if (const auto decoded = glibc.convert(code); decoded && !decoded->empty())
        return *decoded;
    const auto trail = code.size() == 2 ? static_cast<unsigned char>(code[1]) : 0;
    if (code.size() == 2 && (trail == 0x7F || trail < 0x40 || trail > 0xFC)) {
        const auto alone = glibc.convert(code.substr(1));
        return "\uFFFD" + alone.value_or("\uFFFD");
    }
    return "\uFFFD";
}

TEST(Cp932Glibc, EveryCodeDecodesAsGlibcsConverterDecodesIt)
{
    const Iconv glibc("UTF-8", "CP932");
    ASSERT_TRUE(glibc.ok()) << "glibc's iconv has no CP932 converter";
    int differing = 0;
    for (const std::string& code : fixture::allCodes()) {
        std::string decoded;
        core::appendCp932AsUtf8(code, decoded);
        const std::string expected = glibcDecoding(glibc, code);
        if (decoded != expected && ++differing <= 20)
            ADD_FAILURE() << "code " << fixture::hex(code) << ": the table gives " << decoded << ", glibc " << expected;
    }
    EXPECT_EQ(differing, 0);
}

// The digest every system's tests hold the program's table to is glibc's.
TEST(Cp932Glibc, RecordedDigestIsGlibcs)
{
    const Iconv glibc("UTF-8", "CP932");
    ASSERT_TRUE(glibc.ok());
    EXPECT_EQ(fixture::digestOfEveryDecoding([&](const std::string& code) { return glibcDecoding(glibc, code); }),
              fixture::kGlibcDigest);
}

// glibc and the table agree on which bytes lead a pair: glibc finds a lead byte alone
// incomplete, and no other byte.
TEST(Cp932Glibc, LeadBytesAreGlibcs)
{
    const Iconv glibc("UTF-8", "CP932");
    ASSERT_TRUE(glibc.ok());
    for (unsigned b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(core::Cp932Table::instance().single(byte).length == 0, fixture::isLeadByte(byte)) << b;
        if (fixture::isLeadByte(byte)) {
            EXPECT_FALSE(glibc.convert(std::string(1, static_cast<char>(b)))) << b;
        }
    }
}

TEST(Cp932Glibc, EncoderWritesEveryCharacterAsGlibcDoes)
{
    const Iconv glibc("CP932", "UTF-8");
    ASSERT_TRUE(glibc.ok());
    int written = 0;
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        std::string utf8;
        core::appendValidUtf8(
            c < 0x80    ? std::string(1, static_cast<char>(c))
            : c < 0x800 ? std::string{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}
                        : std::string{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                                      static_cast<char>(0x80 | (c & 0x3F))},
            utf8);
        const auto expected = glibc.convert(utf8);
        if (expected) {
            EXPECT_EQ(cp932::encode(utf8), *expected) << "U+" << std::hex << static_cast<unsigned>(c);
        } else {
            EXPECT_THROW(cp932::encode(utf8), cp932::Error) << "U+" << std::hex << static_cast<unsigned>(c);
        }
        written += expected ? 1 : 0;
    }
    EXPECT_GT(written, 7000);
}

} // namespace
