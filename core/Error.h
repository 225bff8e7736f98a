// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one kind of failure the core reports: a message for the user, in Japanese,
// naming the folder or file that failed and carrying the system's reason.
// It is thrown, never caught here; the window shows it and ends the program.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system's reason for errno value `errnum`, in UTF-8: in Japanese for the common
// failures, whatever the locale or system; otherwise in the system's own words
// (errnoText): on POSIX as strerror words it in the locale's language, converted from the
// locale's character set.
std::string systemReason(int errnum);

} // namespace core
