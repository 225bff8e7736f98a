// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TextDecoding.h"

#include <array>
#include <bit>
#include <cstring>
#include <iconv.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// One decoded character: up to three UTF-8 bytes (CP932 maps only into the BMP), stored
// as one four-byte word so that it is copied without a loop; `length` comes last, so the
// word's fourth byte lands where the next character then goes.
struct Utf8Char {
    std::array<char, 3> bytes{};
    std::uint8_t length = 0;
};
static_assert(sizeof(Utf8Char) == 4);

constexpr Utf8Char kReplacementChar{{'\xEF', '\xBF', '\xBD'}, 3};

char* put(char* out, const Utf8Char& c)
{
    std::memcpy(out, &c, sizeof c);
    return out + c.length;
}

char* putReplacement(char* out)
{
    return put(out, kReplacementChar);
}

bool isLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
bool isTrailByte(unsigned char c)
{
    return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

// The CP932 code page as glibc's iconv defines it, asked once for every single byte and
// every lead and trail pair, so that decoding a line is table look-ups instead of a
// conversion call with its error handling. Bytes and pairs iconv does not map hold U+FFFD.
class Cp932Table {
public:
    Cp932Table()
    {
        m_single.fill(kReplacementChar);
        m_double.fill(kReplacementChar);
        for (unsigned b = 0; b < 256; ++b)
            m_trail[b] = isTrailByte(static_cast<unsigned char>(b));
        iconv_t cd = iconv_open("UTF-8", "CP932");
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            // Without the converter ASCII still reads; every other byte shows as U+FFFD.
            for (unsigned b = 0; b < 0x80; ++b)
                m_single[b] = {{static_cast<char>(b), 0, 0}, 1};
            m_asciiIdentity = true;
            fillPairs();
            return;
        }
        for (unsigned b = 0; b < 256; ++b) {
            if (isLeadByte(static_cast<unsigned char>(b)))
                m_single[b].length = 0; // marks a lead byte
            else
                m_single[b] = convert(cd, static_cast<unsigned char>(b), 0, 1);
        }
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLeadByte(static_cast<unsigned char>(lead)))
                continue;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (isTrailByte(static_cast<unsigned char>(trail)))
                    m_double[index(lead, trail)] =
                        convert(cd, static_cast<unsigned char>(lead), static_cast<unsigned char>(trail), 2);
            }
        }
        iconv_close(cd);
        fillPairs();
        // The fast path copies ASCII runs; it is taken only if the converter agrees.
        m_asciiIdentity = true;
        for (unsigned b = 0; b < 0x80; ++b)
            m_asciiIdentity = m_asciiIdentity && decodesToItself(static_cast<char>(b));
    }

    // A lead byte has length 0 here: its character is in pair().
    const Utf8Char& single(unsigned char b) const { return m_single[b]; }
    const Utf8Char& pair(unsigned char lead, unsigned char trail) const { return m_double[index(lead, trail)]; }
    bool isTrail(unsigned char b) const { return m_trail[b]; }
    // The character that the two bytes at `p` make when they are a lead and a trail byte;
    // length 0 when they are not.
    const Utf8Char& pairAt(const unsigned char* p) const { return m_pairs[p[0] | p[1] << 8]; }
    bool asciiIdentity() const { return m_asciiIdentity; }

private:
    // Every lead byte with every trail byte, indexed by the two bytes as they lie in
    // memory, so that a run of double-byte characters is decoded with one look-up and one
    // test each. Other pairs of bytes are no character and have length 0.
    void fillPairs()
    {
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (!isLeadByte(static_cast<unsigned char>(lead)) || !isTrailByte(static_cast<unsigned char>(trail)))
                    continue;
                m_pairs[lead | trail << 8] = m_double[index(lead, trail)];
            }
        }
    }

    static std::size_t index(unsigned lead, unsigned trail)
    {
        const unsigned row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1);
        return row * 256 + trail;
    }

    static Utf8Char convert(iconv_t cd, unsigned char first, unsigned char second, std::size_t count)
    {
        char in[2] = {static_cast<char>(first), static_cast<char>(second)};
        char out[8] = {};
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = count;
        std::size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        const std::size_t produced = sizeof out - outLeft;
        if (done == static_cast<std::size_t>(-1) || inLeft != 0 || produced == 0 || produced > 3)
            return kReplacementChar;
        Utf8Char c;
        c.length = static_cast<std::uint8_t>(produced);
        std::memcpy(c.bytes.data(), out, produced);
        return c;
    }

    bool decodesToItself(char b) const
    {
        const Utf8Char& c = m_single[static_cast<unsigned char>(b)];
        return c.length == 1 && c.bytes[0] == b;
    }

    std::array<Utf8Char, 256> m_single{};
    std::array<Utf8Char, std::size_t{0x9F - 0x81 + 1 + 0xFC - 0xE0 + 1} * 256> m_double{};
    std::array<Utf8Char, std::size_t{256} * 256> m_pairs{};
    std::array<bool, 256> m_trail{};
    bool m_asciiIdentity = false;
};

[[gnu::always_inline]] inline const Cp932Table& cp932()
{
    static const Cp932Table table;
    return table;
}

// The bytes of `word` that need more than a copy, as a mask with the high bit of each
// set: those that are not ASCII and, for a line, those below 0x0E (CR and LF among them).
// The test for "below" may also flag bytes after one that truly is, never before it, so
// the first flagged byte is exact.
template <bool kLine> std::uint64_t needsCare(std::uint64_t word)
{
    if constexpr (kLine)
        return (((word - 0x0E0E0E0E0E0E0E0Eu) & ~word) | word) & kHighBits;
    else
        return word & kHighBits;
}

// The number of bytes of a word, in memory order, before the first flagged one.
unsigned bytesBefore(std::uint64_t mask)
{
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<unsigned>(std::countr_zero(mask)) / 8;
    else
        return static_cast<unsigned>(std::countl_zero(mask)) / 8;
}

// Copies the plain ASCII at `p` eight bytes at a time, up to the first byte that needs
// care or the last seven bytes.
template <bool kLine>
[[gnu::always_inline]] inline void copyAscii(const unsigned char*& pRef, const unsigned char* end, char*& outRef)
{
    const unsigned char* p = pRef;
    char* out = outRef;
    while (end - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        std::memcpy(out, &word, sizeof word);
        const std::uint64_t mask = needsCare<kLine>(word);
        if (mask != 0) {
            const unsigned plain = bytesBefore(mask);
            p += plain;
            out += plain;
            break;
        }
        p += 8;
        out += 8;
    }
    pRef = p;
    outRef = out;
}

bool isLineEnd(unsigned char c)
{
    return c == '\n' || c == '\r';
}

// Length of the valid UTF-8 sequence at the start of `s`, or of its maximal invalid
// prefix negated (at least -1), as the Unicode standard counts replacement characters.
int utf8SequenceLength(const unsigned char* s, std::size_t left)
{
    const unsigned char c = s[0];
    if (c < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0;
        if (c == 0xED)
            high = 0x9F; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        if (c == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return -1;
    }
    for (int k = 1; k < length; ++k) {
        if (static_cast<std::size_t>(k) >= left)
            return -k;
        const unsigned char next = s[k];
        const unsigned char lo = k == 1 ? low : 0x80;
        const unsigned char hi = k == 1 ? high : 0xBF;
        if (next < lo || next > hi)
            return -k;
    }
    return length;
}

// True when the sequence at `s` is a valid start cut off by the end of the bytes.
bool isCutUtf8Sequence(const unsigned char* s, std::size_t left)
{
    if (s[0] < 0xC2 || s[0] > 0xF4)
        return false; // not a lead byte at all
    const int length = utf8SequenceLength(s, left);
    return length < 0 && static_cast<std::size_t>(-length) == left;
}

char* putUtf8(char* out, char32_t c)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Decodes the run of bytes above ASCII at `p` up to the next ASCII byte (or the end). A
// pair's trail byte may be ASCII, but never CR or LF, so no run swallows a line's end.
[[gnu::always_inline]] inline void decodeHighRun(const Cp932Table& table, const unsigned char*& pRef,
                                                 const unsigned char* end, char*& outRef)
{
    const unsigned char* p = pRef;
    char* out = outRef;
    while (p < end && *p >= 0x80) {
        // A run of double-byte characters, two a loop: each is one look-up of its two
        // bytes and a branch on the length it returns (0 when they are no pair), which is
        // predicted and so lets the next look-up start before this one has come back.
        // While p is before `last4`, four bytes are left.
        const unsigned char* last4 = end - p >= 4 ? end - 3 : p;
        while (p < last4) {
            const Utf8Char first = table.pairAt(p);
            if (first.length == 0)
                break;
            out = put(out, first);
            const Utf8Char second = table.pairAt(p + 2);
            if (second.length == 0) {
                p += 2;
                break;
            }
            out = put(out, second);
            p += 4;
        }
        // The loop above stops at a byte that starts no pair, or with fewer than four
        // bytes left, where one more pair may be.
        if (end - p >= 2 && end - p < 4) {
            const Utf8Char& c = table.pairAt(p);
            if (c.length != 0) {
                out = put(out, c);
                p += 2;
            }
        }
        // Then bytes above ASCII alone: half-width katakana, a byte that starts no
        // character, or a lead byte without its trail (the next byte starts afresh).
        while (p < end && *p >= 0x80) {
            const Utf8Char& c = table.single(*p);
            if (c.length != 0) {
                out = put(out, c);
            } else {
                if (end - p >= 2 && table.pairAt(p).length != 0)
                    break; // a pair after all: back to the loop above
                out = putReplacement(out);
            }
            ++p;
        }
    }
    pRef = p;
    outRef = out;
}

template <bool kLine> LineDecoded cp932To(std::string_view in, char* out)
{
    const Cp932Table& table = cp932();
    const auto* begin = reinterpret_cast<const unsigned char*>(in.data());
    const auto* p = begin;
    const auto* end = p + in.size();
    const bool fastAscii = table.asciiIdentity();
    while (p < end) {
        if (*p < 0x80) {
            if (fastAscii)
                copyAscii<kLine>(p, end, out);
            while (p < end && *p < 0x80) {
                if (kLine && isLineEnd(*p))
                    return {static_cast<std::size_t>(p - begin), out};
                out = put(out, table.single(*p));
                ++p;
            }
            continue;
        }
        decodeHighRun(table, p, end, out);
    }
    return {static_cast<std::size_t>(p - begin), out};
}

#if defined(__SSE2__)
// The CR and LF bytes of a block of sixteen, a bit each in memory order.
[[gnu::always_inline]] inline unsigned lineEndsOf(__m128i v)
{
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))));
}

// A line in one pass, where no byte is looked at twice. At an ASCII byte, sixteen bytes
// are stored to the output as they are and tested for CR, LF and bytes above ASCII with
// the same load: a block of plain ASCII is done, and the ASCII before the first of those
// bytes is too. A run of bytes above ASCII is decoded a character at a time. The last
// fifteen bytes of the input, which hold no whole block, are left to the plain decoder.
LineDecoded cp932LineSse2(std::string_view in, char* out)
{
    const Cp932Table& table = cp932();
    if (!table.asciiIdentity())
        return cp932To<true>(in, out);
    const auto* begin = reinterpret_cast<const unsigned char*>(in.data());
    const auto* p = begin;
    const auto* end = p + in.size();
    // ASCII at the line's start is tested two blocks of sixteen at a time, so that a table's
    // line of some sixty bytes is two tests, not four. ASCII after characters above it is
    // tested one block first: between the words of Japanese prose come mostly a few digits,
    // which one block is quickest for; only a longer run goes on two blocks at a time.
    while (end - p >= 16) {
        if (*p >= 0x80) {
            decodeHighRun(table, p, end, out);
            continue;
        }
        if (p != begin || end - p < 32) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
            const unsigned ends = lineEndsOf(v);
            const auto stops = ends | static_cast<unsigned>(_mm_movemask_epi8(v));
            if (stops != 0) {
                const auto k = static_cast<unsigned>(std::countr_zero(stops));
                p += k;
                out += k;
                if ((ends >> k & 1u) != 0)
                    return {static_cast<std::size_t>(p - begin), out};
                continue;
            }
            p += 16;
            out += 16;
        }
        while (end - p >= 32) {
            const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v0);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), v1);
            const unsigned ends = lineEndsOf(v0) | lineEndsOf(v1) << 16;
            const unsigned stops = ends | static_cast<unsigned>(_mm_movemask_epi8(v0))
                                   | static_cast<unsigned>(_mm_movemask_epi8(v1)) << 16;
            if (stops == 0) {
                p += 32;
                out += 32;
                continue;
            }
            const auto k = static_cast<unsigned>(std::countr_zero(stops));
            p += k;
            out += k;
            if ((ends >> k & 1u) != 0)
                return {static_cast<std::size_t>(p - begin), out};
            break;
        }
    }
    const LineDecoded tail =
        cp932To<true>(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)), out);
    return {static_cast<std::size_t>(p - begin) + tail.taken, tail.out};
}
#endif

char* utf8To(std::string_view in, char* out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const auto* end = p + in.size();
    while (p < end) {
        copyAscii<false>(p, end, out);
        if (p == end)
            break;
        if (*p < 0x80) {
            *out++ = static_cast<char>(*p++);
            continue;
        }
        const int length = utf8SequenceLength(p, static_cast<std::size_t>(end - p));
        if (length > 0) {
            std::memcpy(out, p, static_cast<std::size_t>(length));
            out += length;
            p += length;
        } else {
            out = putReplacement(out);
            p += -length;
        }
    }
    return out;
}

// The bytes of `word` that are CR or LF, as a mask with the high bit of each set. The
// test may also flag a byte after one that truly is, never before it, so the first
// flagged byte is exact.
[[maybe_unused]] std::uint64_t lineEndBits(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    const std::uint64_t lf = word ^ (kOnes * '\n');
    const std::uint64_t cr = word ^ (kOnes * '\r');
    return (((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHighBits;
}

} // namespace

char* decodeCp932(std::string_view in, char* out)
{
    return cp932To<false>(in, out).out;
}
LineDecoded decodeCp932Line(std::string_view in, char* out)
{
#if defined(__SSE2__)
    return cp932LineSse2(in, out);
#else
    return cp932To<true>(in, out);
#endif
}
LineDecoded decodeCp932LinePlain(std::string_view in, char* out)
{
    return cp932To<true>(in, out);
}
char* decodeUtf8(std::string_view in, char* out)
{
    return utf8To(in, out);
}
bool cp932KeepsAscii()
{
    return cp932().asciiIdentity();
}

LineEnd findLineEnd(std::string_view in)
{
    const char* begin = in.data();
    const char* p = begin;
    const char* end = p + in.size();
    bool ascii = true;
#if defined(__SSE2__)
    unsigned high = 0;
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned ends = lineEndsOf(v);
        const auto bits = static_cast<unsigned>(_mm_movemask_epi8(v));
        if (ends != 0) {
            const auto k = static_cast<unsigned>(std::countr_zero(ends));
            high |= bits & ((1u << k) - 1);
            return {static_cast<std::size_t>(p - begin) + k, high == 0};
        }
        high |= bits;
        p += 16;
    }
    ascii = high == 0;
#else
    std::uint64_t high = 0;
    while (end - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t ends = lineEndBits(word);
        if (ends != 0) {
            const unsigned k = bytesBefore(ends);
            for (unsigned i = 0; i < k; ++i)
                high |= static_cast<unsigned char>(p[i]) & 0x80u;
            return {static_cast<std::size_t>(p - begin) + k, high == 0};
        }
        high |= word & kHighBits;
        p += 8;
    }
    ascii = high == 0;
#endif
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (isLineEnd(c))
            break;
        ascii = ascii && c < 0x80;
    }
    return {static_cast<std::size_t>(p - begin), ascii};
}

DetectedEncoding detectEncoding(std::string_view opening, bool whole)
{
    if (opening.starts_with("\xEF\xBB\xBF"))
        return {Encoding::Utf8, 3};
    if (opening.starts_with("\xFF\xFE"))
        return {Encoding::Utf16Le, 2};
    if (opening.starts_with("\xFE\xFF"))
        return {Encoding::Utf16Be, 2};
    const auto* p = reinterpret_cast<const unsigned char*>(opening.data());
    std::size_t left = opening.size();
    bool multiByte = false;
    while (left > 0) {
        if (*p < 0x80) {
            ++p;
            --left;
            continue;
        }
        const int length = utf8SequenceLength(p, left);
        if (length < 0) {
            if (!whole && isCutUtf8Sequence(p, left))
                break; // the window ends inside a character: what it holds of it is valid
            return {};
        }
        multiByte = true;
        p += length;
        left -= static_cast<std::size_t>(length);
    }
    return multiByte ? DetectedEncoding{Encoding::Utf8, 0} : DetectedEncoding{};
}

std::size_t wholeCharactersCp932(std::string_view in)
{
    const Cp932Table& table = cp932();
    std::size_t k = 0;
    while (k < in.size()) {
        if (table.single(static_cast<unsigned char>(in[k])).length != 0) {
            ++k;
        } else if (k + 1 == in.size()) {
            return k; // a lead byte whose trail was cut off
        } else {
            k += table.isTrail(static_cast<unsigned char>(in[k + 1])) ? 2 : 1;
        }
    }
    return k;
}

std::size_t wholeCharactersUtf8(std::string_view in)
{
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t size = in.size();
    // A character is at most four bytes: only a lead byte among the last three can be cut.
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const unsigned char c = p[size - back];
        if (c < 0x80)
            return size;
        if (c >= 0xC0)
            return isCutUtf8Sequence(p + size - back, back) ? size - back : size;
    }
    return size;
}

char* Utf16Decoder::decode(std::string_view in, char* out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const auto* end = p + in.size();
    if (m_oddByte >= 0 && p < end) {
        const auto first = static_cast<unsigned>(m_oddByte);
        m_oddByte = -1;
        const unsigned second = *p++;
        out = unit(static_cast<std::uint16_t>(m_bigEndian ? first << 8 | second : second << 8 | first), out);
    }
    while (end - p >= 2) {
        const unsigned a = p[0];
        const unsigned b = p[1];
        p += 2;
        out = unit(static_cast<std::uint16_t>(m_bigEndian ? a << 8 | b : b << 8 | a), out);
    }
    if (p < end)
        m_oddByte = *p;
    return out;
}

char* Utf16Decoder::finish(char* out)
{
    if (m_highSurrogate != 0)
        out = putReplacement(out);
    if (m_oddByte >= 0)
        out = putReplacement(out);
    m_highSurrogate = 0;
    m_oddByte = -1;
    return out;
}

char* Utf16Decoder::unit(std::uint16_t u, char* out)
{
    const bool high = u >= 0xD800 && u <= 0xDBFF;
    const bool low = u >= 0xDC00 && u <= 0xDFFF;
    if (m_highSurrogate != 0) {
        const std::uint16_t first = m_highSurrogate;
        m_highSurrogate = 0;
        if (low)
            return putUtf8(out, 0x10000 + ((char32_t(first) - 0xD800) << 10) + (char32_t(u) - 0xDC00));
        out = putReplacement(out);
    }
    if (high) {
        m_highSurrogate = u;
        return out;
    }
    if (low)
        return putReplacement(out);
    return putUtf8(out, u);
}

void appendCp932AsUtf8(std::string_view in, std::string& out)
{
    const std::size_t start = out.size();
    out.resize(start + kMaxUtf8PerByte * in.size() + kDecodeSlack);
    const char* end = decodeCp932(in, out.data() + start);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

void appendValidUtf8(std::string_view in, std::string& out)
{
    const std::size_t start = out.size();
    out.resize(start + kMaxUtf8PerByte * in.size() + kDecodeSlack);
    const char* end = decodeUtf8(in, out.data() + start);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

bool isValidUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        const int length = utf8SequenceLength(p, left);
        if (length < 0)
            return false;
        p += length;
        left -= static_cast<std::size_t>(length);
    }
    return true;
}

std::string displayName(std::string_view bytes)
{
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string shown;
    appendCp932AsUtf8(bytes, shown);
    return shown;
}

} // namespace core
