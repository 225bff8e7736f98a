// Reads one data file from start to end, a line at a time, through a fixed buffer.
// Lines end at CR LF, LF or CR; Shift-JIS (CP932) is decoded to UTF-8, or UTF-8 is
// taken as it is after a byte-order mark. It never writes, seeks or looks inside a line.
#pragma once

#include <memory>
#include <string>

namespace core {

class TextDecoder;

class DataFile {
public:
    DataFile();
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Throws core::Error when `path` is missing, unreadable or not an ordinary file.
    // Never blocks, whatever `path` names.
    void open(const std::string& path);
    // True when no character is left; reads ahead, so it can throw on a read error.
    bool atEnd();
    // The next line, decoded, without its terminator. Throws on a read error.
    std::string readLine();
    void close();

private:
    bool fill();

    int m_fd = -1;
    std::string m_path;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    bool m_checkedBom = false;
    bool m_utf8 = false;
    bool m_pendingLf = false; // a CR ended the last line; a LF right after it belongs to it
};

} // namespace core
