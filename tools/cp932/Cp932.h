// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Converts text from UTF-8 to Shift-JIS (code page 932) by the program's own CP932 table
// read backwards, choosing as glibc's iconv does, for whatever writes the program's data
// files: the tables' generator, tests and benchmarks, on any system.
// In CP932 a character's byte count is its width in the panel's fixed-pitch font: one
// cell for a half-width character, two for a full-width one. Nothing here decodes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace cp932 {

// Text that CP932 cannot hold.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

// Throws cp932::Error for invalid UTF-8 or a character CP932 does not have.
std::string encode(std::string_view utf8);

// The width of `utf8` in character cells of the panel's font.
int cellWidth(std::string_view utf8);

} // namespace cp932
