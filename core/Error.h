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

// The system's reason for errno value `errnum`, as strerror words it.
std::string systemReason(int errnum);

} // namespace core
