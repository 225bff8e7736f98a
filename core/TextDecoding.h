// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the bytes of data files and file names into UTF-8 for display: CP932 through
// a table that glibc's iconv fills once, UTF-8 checked as it is, UTF-16 converted; and
// tells from a data file's opening bytes which of them it is written in.
// Invalid bytes become U+FFFD; nothing here fails or reads a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

enum class Encoding { Cp932, Utf8, Utf16Le, Utf16Be };

struct DetectedEncoding {
    Encoding encoding = Encoding::Cp932;
    std::size_t byteOrderMark = 0; // bytes of the mark at the start, skipped
};

// The encoding of a data file, from its opening bytes: `opening` is the whole file when
// `whole`, otherwise only its start (of any length). A byte-order mark decides (UTF-8,
// UTF-16 LE or BE); without one, the file is UTF-8 when `opening` is valid UTF-8 holding
// at least one multi-byte character (a character cut by the end of a partial `opening`
// counts as valid), and CP932 otherwise, as the tables have always been written.
DetectedEncoding detectEncoding(std::string_view opening, bool whole);

// The most UTF-8 bytes that one byte of CP932 or UTF-8 input becomes (a half-width
// katakana or an invalid byte: three), and the room beyond that the decoders may write to
// (they store whole words). The output of decodeCp932 and decodeUtf8 needs
// kMaxUtf8PerByte * in.size() + kDecodeSlack bytes.
inline constexpr std::size_t kMaxUtf8PerByte = 3;
inline constexpr std::size_t kDecodeSlack = 8;

// Decode `in` to `out` and return the end of what was written.
char* decodeCp932(std::string_view in, char* out);
char* decodeUtf8(std::string_view in, char* out);

// Where the first line of `in` ends: the position of its first CR or LF (in.size() when
// there is none), and whether every byte before it is ASCII. A CR or LF byte is always a
// terminator in CP932 and UTF-8 alike: neither is ever part of a longer character.
struct LineEnd {
    std::size_t length = 0;
    bool ascii = true;
};
LineEnd findLineEnd(std::string_view in);

// Decodes CP932 up to the first CR or LF of `in`, in the same pass that looks for it: the
// bytes taken (the terminator's position, or in.size()) and the end of what was written,
// which is what decodeCp932 writes for those bytes alone.
struct LineDecoded {
    std::size_t taken = 0;
    char* out = nullptr;
};
LineDecoded decodeCp932Line(std::string_view in, char* out);
// The same without SIMD: what decodeCp932Line runs where SSE2 is missing, kept callable
// everywhere so that both are tested on every machine.
LineDecoded decodeCp932LinePlain(std::string_view in, char* out);

// True when CP932 decodes each ASCII byte to itself, so that an ASCII line is copied as it is.
bool cp932KeepsAscii();

// The length of the longest start of `in` that does not end inside a character, for a
// line cut short: the character the cut went through is left out rather than replaced.
std::size_t wholeCharactersCp932(std::string_view in);
std::size_t wholeCharactersUtf8(std::string_view in);

// UTF-16 to UTF-8, fed in pieces of any length (a code unit or a surrogate pair may be
// split between them). An unpaired surrogate becomes U+FFFD, as does an odd last byte.
class Utf16Decoder {
public:
    explicit Utf16Decoder(bool bigEndian = false)
        : m_bigEndian(bigEndian)
    {
    }

    // `out` needs room for 2 * in.size() + kDecodeSlack bytes.
    char* decode(std::string_view in, char* out);
    // At the end of the input: what is left of a unit or a pair. `out` needs kDecodeSlack bytes.
    char* finish(char* out);

private:
    char* unit(std::uint16_t u, char* out);

    bool m_bigEndian = false;
    int m_oddByte = -1;                // the first byte of a unit split between pieces
    std::uint16_t m_highSurrogate = 0; // waiting for its low half
};

// Appends the UTF-8 form of the CP932 bytes `in` to `out`.
void appendCp932AsUtf8(std::string_view in, std::string& out);

// Appends `in` to `out`, with each invalid UTF-8 sequence replaced by U+FFFD.
void appendValidUtf8(std::string_view in, std::string& out);

bool isValidUtf8(std::string_view bytes);

// A file name or path as the user sees it: itself when it is valid UTF-8,
// otherwise decoded from CP932 (a name made on Windows).
std::string displayName(std::string_view bytes);

} // namespace core
