// Arbitrary bytes as a data file and as file names. Each input is read through DataFile
// (from a memory file, so nothing touches the disk) and checked against a plain splitter
// over the same bytes; then its pieces go through name decoding and the natural order.
// The first byte may ask for the input to be pushed across the read buffer's boundary.
#include "core/DataFile.h"
#include "core/NaturalOrder.h"
#include "core/TextDecoding.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kReadBuffer = 64 * 1024; // DataFile's buffer
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void check(bool condition, const char* what)
{
    if (!condition)
        fail(what);
}

// The file's lines as the format defines them, decoded the same way.
std::vector<std::string> expectedLines(std::string_view bytes)
{
    const bool utf8 = bytes.starts_with(kUtf8Bom);
    if (utf8)
        bytes.remove_prefix(kUtf8Bom.size());
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t k = 0;
    auto emit = [&](std::size_t end) {
        std::string line;
        if (utf8)
            core::appendValidUtf8(bytes.substr(start, end - start), line);
        else
            core::appendCp932AsUtf8(bytes.substr(start, end - start), line);
        lines.push_back(std::move(line));
    };
    while (k < bytes.size()) {
        if (bytes[k] == '\n' || bytes[k] == '\r') {
            emit(k);
            k += bytes[k] == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n' ? 2 : 1;
            start = k;
        } else {
            ++k;
        }
    }
    if (start < bytes.size())
        emit(bytes.size());
    return lines;
}

// The input as it is, or behind filler that ends just before the buffer's end, so that
// its first bytes (a BOM, a CR LF, a double-byte character) straddle two reads.
std::string fileBytes(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // 0xFE and 0xFF start neither a Shift-JIS nor a UTF-8 character: little is lost.
    if (size < 2 || data[0] < 0xFE)
        return std::string(input);
    const std::size_t back = data[1] % 8;
    // Either the input goes on a long line, or it starts a line of its own.
    std::string bytes(kReadBuffer - back, 'x');
    if (data[0] & 1)
        bytes.replace(bytes.size() - 2, 2, "\r\n");
    bytes.append(input.substr(2));
    return bytes;
}

void checkDataFile(const std::string& bytes)
{
    const int fd = memfd_create("data-file", MFD_CLOEXEC);
    check(fd >= 0, "memfd_create");
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        check(n > 0, "write to memory file");
        done += static_cast<std::size_t>(n);
    }
    std::vector<std::string> lines;
    {
        core::DataFile file;
        file.open("/proc/self/fd/" + std::to_string(fd));
        while (!file.atEnd()) {
            lines.push_back(file.readLine());
            check(lines.size() <= bytes.size(), "more lines than bytes");
        }
        file.close();
        check(file.atEnd(), "not at end after close");
    }
    close(fd);

    const std::vector<std::string> expected = expectedLines(bytes);
    check(lines.size() == expected.size(), "line count differs from the plain splitter");
    for (std::size_t k = 0; k < lines.size(); ++k) {
        check(lines[k] == expected[k], "line differs from the plain splitter");
        check(core::isValidUtf8(lines[k]), "line is not valid UTF-8");
        check(lines[k].find_first_of("\r\n") == std::string::npos, "terminator left in a line");
    }
}

int sign(int value) { return (value > 0) - (value < 0); }

void checkNames(std::string_view input)
{
    const std::string shown = core::displayName(input);
    check(core::isValidUtf8(shown), "display name is not valid UTF-8");
    if (core::isValidUtf8(input))
        check(shown == input, "a UTF-8 name was changed");

    // Three names cut from the input at its first two NUL bytes (NUL cannot be in a name).
    std::vector<std::string_view> names;
    std::string_view rest = input;
    for (int k = 0; k < 2; ++k) {
        const std::size_t cut = rest.find('\0');
        if (cut == std::string_view::npos)
            break;
        names.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    names.push_back(rest);
    for (const auto a : names) {
        check(core::naturalCompare(a, a) == 0, "a name is not equal to itself");
        for (const auto b : names) {
            const int ab = sign(core::naturalCompare(a, b));
            check(ab == -sign(core::naturalCompare(b, a)), "order is not antisymmetric");
            check((ab == 0) == (a == b), "different names compare equal");
            for (const auto c : names) {
                if (ab < 0 && core::naturalCompare(b, c) < 0)
                    check(core::naturalCompare(a, c) < 0, "order is not transitive");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkDataFile(fileBytes(data, size));
    checkNames(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
