// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/DataFile.h"

#include "core/Error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace core {

namespace {

// UTF-16 becomes at most three UTF-8 bytes per two (a pair: four per four).
constexpr std::size_t kTextSize = 2 * DataFile::kBufferSize + kDecodeSlack;
static_assert(kTextSize < DataFile::kMaxLineBytes, "a line within one buffer is within the bound");
// The first room for a line cut by the buffer's end: enough for any table's line, so that
// it is made once for a file, not again at every cut that holds a little more.
constexpr std::size_t kLongLineStart = 4096;

[[noreturn]] void failOpen(const std::string& path, const std::string& reason)
{
    throw Error("データファイル「" + displayName(path) + "」を開けません（" + reason + "）");
}

[[noreturn]] void failRead(const std::string& path, int errnum)
{
    throw Error("データファイル「" + displayName(path) + "」を読み込めません（" + systemReason(errnum) + "）");
}

class FileSource : public ByteSource {
public:
    explicit FileSource(int fd)
        : m_fd(fd)
    {
    }
    ~FileSource() override { ::close(m_fd); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    long read(char* buffer, std::size_t size) override { return ::read(m_fd, buffer, size); }

private:
    int m_fd = -1;
};

// A non-blocking open of an ordinary file fails with EWOULDBLOCK only while another
// process (a file-sharing server, say) holds a lease on it. Then the file is waited for as
// a plain open would, once it is known to be an ordinary file: it is pinned with O_PATH,
// which breaks no lease, and opened again through that descriptor, so that nothing can
// put a fifo in its place between the check and the blocking open.
int openLeased(const std::string& path)
{
    const int pinned = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (pinned < 0)
        return -1;
    struct stat info = {};
    int fd = -1;
    int errnum = EWOULDBLOCK;
    if (fstat(pinned, &info) == 0 && S_ISREG(info.st_mode)) {
        const std::string self = "/proc/self/fd/" + std::to_string(pinned);
        do
            fd = ::open(self.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        // Without /proc the lease's own reason is the one to show.
        errnum = fd < 0 && errno != ENOENT ? errno : EWOULDBLOCK;
    }
    ::close(pinned);
    errno = errnum;
    return fd;
}

} // namespace

// Reads the rest of a file in a thread of its own into a ring of buffers, each filled as
// far as the file goes, while the reader decodes the lines of the one it holds: where
// copying a file from the kernel costs as much as a good part of decoding it, a large file
// then takes about the longer of the two rather than their sum. The buffers come in the
// order they were read; a read error or the file's end comes after the bytes before it.
class ReadAhead {
public:
    struct Buffer {
        std::unique_ptr<char[]> bytes = std::make_unique_for_overwrite<char[]>(DataFile::kBufferSize);
        std::size_t size = 0;
        bool last = false; // the file ended with these bytes, or a read failed after them
        int error = 0;     // errno of that failed read
        std::exception_ptr thrown;
    };

    explicit ReadAhead(ByteSource& source)
        : m_source(source)
        , m_thread([this] { run(); })
    {
    }
    ~ReadAhead()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_roomCv.notify_one();
        m_thread.join();
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next buffer, waited for; the one returned before goes back to be filled again.
    const Buffer& next()
    {
        std::unique_lock lock(m_mutex);
        if (m_taken > m_released) {
            ++m_released;
            // The reader is woken only once half the ring is free, so that it reads in
            // bursts, not a wake-up for every buffer.
            if (m_writerWaits && m_released + kBuffers - m_filled >= kBuffers / 2) {
                m_writerWaits = false;
                m_roomCv.notify_one();
            }
        }
        if (m_filled == m_taken) {
            // Where the file comes slower than it is decoded, the reader too waits for half
            // the ring (or the file's end) rather than being woken for every buffer.
            m_readerWaits = true;
            m_filledCv.wait(lock, [this] { return m_filled - m_taken >= kBuffers / 2 || m_done; });
            m_readerWaits = false;
        }
        return m_ring[m_taken++ % kBuffers];
    }

private:
    static constexpr std::size_t kBuffers = 8;

    void run()
    {
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                while (!m_stop && m_filled == m_released + kBuffers) {
                    m_writerWaits = true;
                    m_roomCv.wait(lock);
                }
                if (m_stop)
                    return;
            }
            // The buffer at m_filled is the reader's no more until it is counted filled.
            Buffer& buffer = m_ring[m_filled % kBuffers];
            fill(buffer);
            bool wake = false;
            {
                const std::lock_guard lock(m_mutex);
                ++m_filled;
                m_done = buffer.last;
                wake = m_readerWaits && (m_filled - m_taken >= kBuffers / 2 || m_done);
            }
            if (wake)
                m_filledCv.notify_one();
            if (buffer.last)
                return;
        }
    }

    // Fills `buffer` as far as the file goes. A read that fails after some bytes is kept
    // for the next buffer, which then holds nothing else, so that the reader has the bytes
    // before the error first.
    void fill(Buffer& buffer)
    {
        buffer.size = 0;
        buffer.error = m_error;
        buffer.thrown = m_thrown;
        buffer.last = m_error != 0 || m_thrown;
        if (buffer.last)
            return;
        try {
            while (buffer.size < DataFile::kBufferSize) {
                const std::size_t room = DataFile::kBufferSize - buffer.size;
                const long n = m_source.read(buffer.bytes.get() + buffer.size, room);
                if (n > 0) {
                    buffer.size += std::min(static_cast<std::size_t>(n), room);
                } else if (n == 0) {
                    buffer.last = true;
                    return;
                } else if (errno != EINTR) {
                    // A source that fails without saying why still fails.
                    m_error = errno != 0 ? errno : EIO;
                    break;
                }
            }
        } catch (...) {
            m_thrown = std::current_exception();
        }
        if (buffer.size == 0) {
            buffer.error = m_error;
            buffer.thrown = m_thrown;
            buffer.last = true;
        }
    }

    ByteSource& m_source;
    std::array<Buffer, kBuffers> m_ring;
    std::mutex m_mutex;
    std::condition_variable m_filledCv;
    std::condition_variable m_roomCv;
    std::size_t m_filled = 0;   // buffers filled, counted from the first
    std::size_t m_taken = 0;    // of those, taken by the reader
    std::size_t m_released = 0; // of those, given back
    bool m_stop = false;
    bool m_done = false; // the last buffer is filled
    bool m_readerWaits = false;
    bool m_writerWaits = false;
    int m_error = 0; // of a read that failed after the bytes of the buffer before
    std::exception_ptr m_thrown;
    std::thread m_thread; // last: it starts once the rest is made
};

namespace {

// No thread or no memory for its buffers to be had (the process may be at its limit):
// the file is then read on the caller's thread, a buffer at a time, as a small file is.
std::unique_ptr<ReadAhead> startReadAhead(ByteSource& source)
{
    try {
        return std::make_unique<ReadAhead>(source);
    } catch (const std::system_error&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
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
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && (errno == EWOULDBLOCK || errno == EAGAIN))
        fd = openLeased(path);
    if (fd < 0)
        failOpen(path, systemReason(errno));
    struct stat info = {};
    if (fstat(fd, &info) != 0) {
        const int errnum = errno;
        ::close(fd);
        failOpen(path, systemReason(errnum));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        failOpen(path, S_ISDIR(info.st_mode) ? systemReason(EISDIR) : "通常のファイルではありません");
    }
    // An ordinary file is read as any reader reads it: blocking where the file system makes
    // a read wait.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    open(std::make_unique<FileSource>(fd), path);
}

void DataFile::open(std::unique_ptr<ByteSource> source, const std::string& path)
{
    close();
    m_source = std::move(source);
    m_path = path;
    if (!m_input)
        m_input = std::make_unique<char[]>(kBufferSize);
    m_data = m_input.get();
    m_begin = m_end = 0;
    m_eof = false;
    m_started = false;
    m_pendingLf = false;
    m_encoding = {};
    m_utf16 = Utf16Decoder();
}

void DataFile::close()
{
    m_readAhead.reset();
    m_source.reset();
    m_begin = m_end = 0;
    m_eof = true;
}

std::size_t DataFile::readSome(char* buffer, std::size_t size)
{
    for (;;) {
        const long n = m_source->read(buffer, size);
        if (n > 0)
            return std::min(static_cast<std::size_t>(n), size);
        if (n == 0) {
            m_eof = true;
            return 0;
        }
        const int errnum = errno;
        if (errnum != EINTR)
            failRead(m_path, errnum);
    }
}

bool DataFile::fill()
{
    m_begin = m_end = 0;
    while (m_begin == m_end) {
        if (m_eof || !m_source)
            return false;
        std::size_t got = 0;
        std::size_t skip = 0;
        const char* input = m_input.get();
        if (!m_started) {
            // The whole opening window, however short the reads: the encoding is told from
            // it, so that it never depends on how the bytes arrive.
            m_started = true;
            while (got < kBufferSize && !m_eof)
                got += readSome(m_input.get() + got, kBufferSize - got);
            m_encoding = detectEncoding(std::string_view(m_input.get(), got), m_eof);
            skip = m_encoding.byteOrderMark;
            const bool bigEndian = m_encoding.encoding == Encoding::Utf16Be;
            if (bigEndian || m_encoding.encoding == Encoding::Utf16Le) {
                m_utf16 = Utf16Decoder(bigEndian);
                if (!m_text)
                    m_text = std::make_unique<char[]>(kTextSize);
            }
            if (!m_eof)
                m_readAhead = startReadAhead(*m_source);
        } else if (m_readAhead) {
            input = readAhead(got);
        } else {
            got = readSome(m_input.get(), kBufferSize);
        }
        switch (m_encoding.encoding) {
        case Encoding::Cp932:
        case Encoding::Utf8:
            m_data = input;
            m_begin = skip;
            m_end = got;
            break;
        case Encoding::Utf16Le:
        case Encoding::Utf16Be: {
            char* out = m_utf16.decode(std::string_view(input + skip, got - skip), m_text.get());
            if (m_eof)
                out = m_utf16.finish(out);
            m_data = m_text.get();
            m_end = static_cast<std::size_t>(out - m_text.get());
            break;
        }
        }
    }
    return true;
}

const char* DataFile::readAhead(std::size_t& got)
{
    const ReadAhead::Buffer& buffer = m_readAhead->next();
    // Nothing is read after the last buffer, whether the file ended or a read failed.
    m_eof = buffer.last;
    if (buffer.thrown)
        std::rethrow_exception(buffer.thrown);
    if (buffer.error != 0)
        failRead(m_path, buffer.error);
    got = buffer.size;
    return buffer.bytes.get();
}

bool DataFile::atEndOfBuffer()
{
    for (;;) {
        if (m_begin == m_end && !fill())
            return true;
        if (!m_pendingLf)
            return false;
        // The last line ended with CR at the end of the buffer: its LF may come now.
        m_pendingLf = false;
        if (m_data[m_begin] == '\n')
            ++m_begin;
    }
}

char* DataFile::decodedRoom(std::size_t inputBytes)
{
    const std::size_t size = kMaxUtf8PerByte * inputBytes + kDecodeSlack;
    if (m_decodedSize < size) [[unlikely]]
        growDecoded(size);
    return m_decoded.get();
}

void DataFile::growDecoded(std::size_t size)
{
    // Grown by at least half, so that lines of rising length cost few allocations.
    m_decodedSize = std::max(size, m_decodedSize + m_decodedSize / 2);
    m_decoded = std::make_unique<char[]>(m_decodedSize);
}

void DataFile::skipTerminator(std::size_t stop)
{
    m_begin = stop + 1;
    if (m_data[stop] == '\r') {
        if (m_begin < m_end)
            m_begin += m_data[m_begin] == '\n' ? 1 : 0;
        else
            m_pendingLf = true;
    }
}

std::string DataFile::readLine()
{
    return std::string(nextLine());
}

void DataFile::readLine(std::string& line)
{
    const std::string_view next = nextLine();
    line.assign(next.data(), next.size());
}

std::string_view DataFile::nextLine()
{
    if (atEnd())
        return {};
    // Most lines lie within the buffer. In CP932 a line is decoded in the pass that finds
    // its end, whatever it holds: its ASCII is copied in blocks on the way.
    const std::string_view rest(m_data + m_begin, m_end - m_begin);
    if (m_encoding.encoding == Encoding::Cp932) {
        char* out = decodedRoom(rest.size());
        const LineDecoded decoded = decodeCp932Line(rest, out);
        if (decoded.taken == rest.size())
            return readLongLine();
        skipTerminator(m_begin + decoded.taken);
        return {out, static_cast<std::size_t>(decoded.out - out)};
    }
    const LineEnd found = findLineEnd(rest);
    if (found.length == rest.size())
        return readLongLine();
    const std::string_view line = decoded(rest.substr(0, found.length), found.ascii);
    skipTerminator(m_begin + found.length);
    return line;
}

std::string_view DataFile::decoded(std::string_view bytes, bool ascii)
{
    const bool cp932 = m_encoding.encoding == Encoding::Cp932;
    if (ascii && (!cp932 || cp932KeepsAscii()))
        return bytes;
    char* out = decodedRoom(bytes.size());
    char* end = cp932 ? decodeCp932(bytes, out) : decodeUtf8(bytes, out);
    return {out, static_cast<std::size_t>(end - out)};
}

std::string_view DataFile::readLongLine()
{
    // The line goes on past the buffer, and a character may be split between two reads:
    // its bytes are gathered first, up to the bound, and the rest is only looked through.
    m_line.clear();
    bool cut = false;
    bool ascii = true;
    while (!atEnd()) {
        const std::string_view rest(m_data + m_begin, m_end - m_begin);
        const LineEnd found = findLineEnd(rest);
        const std::size_t room = kMaxLineBytes - m_line.size();
        const std::size_t kept = std::min(found.length, room);
        if (m_line.capacity() < m_line.size() + kept)
            m_line.reserve(
                std::min(kMaxLineBytes, std::max({kLongLineStart, 2 * m_line.capacity(), m_line.size() + kept})));
        m_line.append(rest.data(), kept);
        cut = cut || found.length > room;
        ascii = ascii && found.ascii;
        if (found.length == rest.size()) {
            m_begin = m_end;
            continue;
        }
        skipTerminator(m_begin + found.length);
        break;
    }
    std::string_view bytes(m_line);
    if (cut) {
        const bool cp932 = m_encoding.encoding == Encoding::Cp932;
        bytes = bytes.substr(0, cp932 ? wholeCharactersCp932(bytes) : wholeCharactersUtf8(bytes));
    }
    return decoded(bytes, ascii);
}

} // namespace core
