// Turns the bytes of data files and file names into UTF-8 for display: CP932
// through a table that glibc's iconv fills once, or UTF-8 checked as it is.
// Invalid bytes become U+FFFD; nothing here fails or reads a file.
#pragma once

#include <string>
#include <string_view>

namespace core {

// Appends the UTF-8 form of the CP932 bytes `in` to `out`.
void appendCp932AsUtf8(std::string_view in, std::string& out);

// Appends `in` to `out`, with each invalid UTF-8 sequence replaced by U+FFFD.
void appendValidUtf8(std::string_view in, std::string& out);

bool isValidUtf8(std::string_view bytes);

// A file name or path as the user sees it: itself when it is valid UTF-8,
// otherwise decoded from CP932 (a name made on Windows).
std::string displayName(std::string_view bytes);

} // namespace core
