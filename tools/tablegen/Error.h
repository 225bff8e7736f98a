// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one failure type of the table generator: a source that cannot be read or does
// not say what the tables need, or a value that does not fit its column. It carries a
// message for the person running the generator; nothing catches it but main().
#pragma once

#include <stdexcept>
#include <string>

namespace tablegen {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

} // namespace tablegen
