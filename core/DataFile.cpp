#include "core/DataFile.h"

#include "core/Error.h"
#include "core/TextDecoding.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

[[noreturn]] void failOpen(const std::string& path, const std::string& reason)
{
    throw Error("データファイル「" + displayName(path) + "」を開けません（" + reason + "）");
}

[[noreturn]] void failRead(const std::string& path, int errnum)
{
    throw Error("データファイル「" + displayName(path) + "」を読み込めません（" + systemReason(errnum) + "）");
}

// The first CR or LF in [p, end), or end.
const char* findLineEnd(const char* p, const char* end)
{
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char* limit = lf ? lf : end;
    const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(limit - p)));
    return cr ? cr : limit;
}

} // namespace

DataFile::DataFile() = default;

DataFile::~DataFile()
{
    close();
}

void DataFile::open(const std::string& path)
{
    close();
    // Non-blocking, so that a fifo or a device put where a data file was never hangs the
    // window; it is refused below before anything is read from it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        failOpen(path, systemReason(errno));
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        const int errnum = errno;
        ::close(fd);
        failOpen(path, systemReason(errnum));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        failOpen(path, S_ISDIR(info.st_mode) ? systemReason(EISDIR) : "通常のファイルではありません");
    }
    m_fd = fd;
    m_path = path;
    if (!m_buffer)
        m_buffer = std::make_unique<char[]>(kBufferSize);
    m_begin = m_end = 0;
    m_eof = false;
    m_checkedBom = false;
    m_utf8 = false;
    m_pendingLf = false;
}

void DataFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_begin = m_end = 0;
    m_eof = true;
}

bool DataFile::fill()
{
    if (m_eof || m_fd < 0)
        return false;
    m_begin = m_end = 0;
    // Read until the buffer holds enough to recognise a byte-order mark, or the file ends.
    while (m_end < (m_checkedBom ? 1 : kUtf8Bom.size())) {
        const ssize_t n = ::read(m_fd, m_buffer.get() + m_end, kBufferSize - m_end);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failRead(m_path, errno);
        }
        if (n == 0) {
            m_eof = true;
            break;
        }
        m_end += static_cast<std::size_t>(n);
    }
    if (!m_checkedBom) {
        m_checkedBom = true;
        if (std::string_view(m_buffer.get(), m_end).starts_with(kUtf8Bom)) {
            m_utf8 = true;
            m_begin = kUtf8Bom.size();
        }
    }
    return m_begin < m_end;
}

bool DataFile::atEnd()
{
    for (;;) {
        if (m_begin == m_end && !fill())
            return true;
        if (!m_pendingLf)
            return false;
        // The last line ended with CR at the end of the buffer: its LF may come now.
        m_pendingLf = false;
        if (m_buffer[m_begin] == '\n')
            ++m_begin;
    }
}

std::string DataFile::readLine()
{
    std::string raw;
    bool spansBuffers = false;
    const char* lineBegin = nullptr;
    const char* lineEnd = nullptr;
    for (;;) {
        if (atEnd())
            break;
        const char* p = m_buffer.get() + m_begin;
        const char* end = m_buffer.get() + m_end;
        const char* stop = findLineEnd(p, end);
        if (stop == end) {
            // The line goes on in the next buffer.
            raw.append(p, static_cast<std::size_t>(end - p));
            spansBuffers = true;
            m_begin = m_end;
            continue;
        }
        if (spansBuffers) {
            raw.append(p, static_cast<std::size_t>(stop - p));
        } else {
            lineBegin = p;
            lineEnd = stop;
        }
        m_begin = static_cast<std::size_t>(stop - m_buffer.get()) + 1;
        if (*stop == '\r') {
            if (m_begin < m_end)
                m_begin += m_buffer[m_begin] == '\n' ? 1 : 0;
            else
                m_pendingLf = true;
        }
        break;
    }
    const std::string_view bytes = spansBuffers || !lineBegin
        ? std::string_view(raw)
        : std::string_view(lineBegin, static_cast<std::size_t>(lineEnd - lineBegin));
    std::string line;
    if (m_utf8)
        appendValidUtf8(bytes, line);
    else
        appendCp932AsUtf8(bytes, line);
    return line;
}

} // namespace core
