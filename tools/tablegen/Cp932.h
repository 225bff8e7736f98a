// Converts the tables' text from UTF-8 to Shift-JIS (code page 932) through glibc's
// iconv. In CP932 a character's byte count is its width in the panel's fixed-pitch font:
// one cell for a half-width character, two for a full-width one. Nothing here decodes.
#pragma once

#include <string>
#include <string_view>

namespace tablegen {

// Throws tablegen::Error for invalid UTF-8 or a character CP932 does not have.
std::string toCp932(std::string_view utf8);

// The width of `utf8` in character cells of the panel's font.
int cellWidth(std::string_view utf8);

} // namespace tablegen
