#include "core/TextDecoding.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace core {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// One decoded character: up to three UTF-8 bytes (CP932 maps only into the BMP).
struct Utf8Char {
    std::uint8_t length = 0; // 0: not a character of its own
    std::array<char, 3> bytes {};
};

bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool isTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// The CP932 code page as glibc's iconv defines it, asked once for every single byte and
// every lead and trail pair, so that decoding a line is table look-ups instead of a
// conversion call with its error handling.
class Cp932Table {
public:
    Cp932Table()
    {
        iconv_t cd = iconv_open("UTF-8", "CP932");
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            // Without the converter ASCII still reads; every other byte shows as U+FFFD.
            for (unsigned b = 0; b < 0x80; ++b)
                m_single[b] = {1, {static_cast<char>(b), 0, 0}};
            m_asciiIdentity = true;
            return;
        }
        for (unsigned b = 0; b < 256; ++b) {
            if (!isLeadByte(static_cast<unsigned char>(b)))
                m_single[b] = convert(cd, static_cast<unsigned char>(b), 0, 1);
        }
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLeadByte(static_cast<unsigned char>(lead)))
                continue;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (isTrailByte(static_cast<unsigned char>(trail)))
                    m_double[index(lead, trail)] = convert(cd, static_cast<unsigned char>(lead),
                                                           static_cast<unsigned char>(trail), 2);
            }
        }
        iconv_close(cd);
        // The fast path copies ASCII runs; it is taken only if the converter agrees.
        m_asciiIdentity = true;
        for (unsigned b = 0; b < 0x80; ++b)
            m_asciiIdentity = m_asciiIdentity && decodesToItself(static_cast<char>(b));
    }

    const Utf8Char& single(unsigned char b) const { return m_single[b]; }
    const Utf8Char& pair(unsigned char lead, unsigned char trail) const { return m_double[index(lead, trail)]; }
    bool asciiIdentity() const { return m_asciiIdentity; }

private:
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
            return {};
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

    std::array<Utf8Char, 256> m_single {};
    std::array<Utf8Char, (0x9F - 0x81 + 1 + 0xFC - 0xE0 + 1) * 256> m_double {};
    bool m_asciiIdentity = false;
};

const Cp932Table& cp932()
{
    static const Cp932Table table;
    return table;
}

void append(std::string& out, const Utf8Char& c) { out.append(c.bytes.data(), c.length); }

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

} // namespace

void appendCp932AsUtf8(std::string_view in, std::string& out)
{
    const Cp932Table& table = cp932();
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const auto* end = p + in.size();
    out.reserve(out.size() + in.size() + in.size() / 2);
    while (p < end) {
        if (*p < 0x80 && table.asciiIdentity()) {
            const auto* run = p;
            while (p < end && *p < 0x80)
                ++p;
            out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
            continue;
        }
        if (isLeadByte(*p)) {
            if (p + 1 < end && isTrailByte(p[1])) {
                const Utf8Char& c = table.pair(p[0], p[1]);
                if (c.length != 0)
                    append(out, c);
                else
                    out.append(kReplacement);
                p += 2;
            } else {
                // A lead byte without its trail: the next byte starts afresh.
                out.append(kReplacement);
                ++p;
            }
            continue;
        }
        const Utf8Char& c = table.single(*p);
        if (c.length != 0)
            append(out, c);
        else
            out.append(kReplacement);
        ++p;
    }
}

void appendValidUtf8(std::string_view in, std::string& out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    std::size_t left = in.size();
    out.reserve(out.size() + in.size());
    while (left > 0) {
        const auto* run = p;
        while (left > 0) {
            const int length = *p < 0x80 ? 1 : utf8SequenceLength(p, left);
            if (length < 0)
                break;
            p += length;
            left -= static_cast<std::size_t>(length);
        }
        out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        if (left == 0)
            break;
        const int invalid = -utf8SequenceLength(p, left);
        out.append(kReplacement);
        p += invalid;
        left -= static_cast<std::size_t>(invalid);
    }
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
