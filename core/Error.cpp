#include "core/Error.h"

#include "core/TextDecoding.h"

#include <cstring>

namespace core {

std::string systemReason(int errnum)
{
    char buffer[256] = {};
    // The GNU strerror_r: it may return a static string instead of filling the buffer.
    const char* text = strerror_r(errnum, buffer, sizeof buffer);
    // The window's locale may translate the text into a non-UTF-8 charset.
    std::string reason;
    appendValidUtf8(text, reason);
    return reason;
}

} // namespace core
