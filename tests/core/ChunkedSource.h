// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Bytes handed to DataFile in reads of chosen lengths, as a network or FUSE file system
// may return them, with an interrupted read or a failing one where asked: the core tests
// and the fuzz target drive DataFile through it.
#pragma once

#include "core/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

class ChunkedSource : public core::ByteSource {
public:
    // Read k returns at most lengths[k % lengths.size()] bytes; a length of 0 stands for a
    // read interrupted by a signal (EINTR) that returns nothing. From read number
    // `failAt` on (counted from 0), every read fails with `failErrno`.
    ChunkedSource(std::string bytes, std::vector<std::size_t> lengths,
                  std::size_t failAt = static_cast<std::size_t>(-1), int failErrno = EIO)
        : m_bytes(std::move(bytes))
        , m_lengths(std::move(lengths))
        , m_failAt(failAt)
        , m_failErrno(failErrno)
    {
        if (m_lengths.empty())
            m_lengths.push_back(static_cast<std::size_t>(-1));
    }

    long read(char* buffer, std::size_t size) override
    {
        const std::size_t call = m_calls++;
        if (call >= m_failAt) {
            errno = m_failErrno;
            return -1;
        }
        const std::size_t length = m_lengths[call % m_lengths.size()];
        if (length == 0) {
            errno = EINTR;
            return -1;
        }
        const std::size_t n = std::min({length, size, m_bytes.size() - m_done});
        std::memcpy(buffer, m_bytes.data() + m_done, n);
        m_done += n;
        return static_cast<long>(n);
    }

private:
    std::string m_bytes;
    std::vector<std::size_t> m_lengths;
    std::size_t m_failAt = static_cast<std::size_t>(-1);
    int m_failErrno = EIO;
    std::size_t m_done = 0;
    std::size_t m_calls = 0;
};

} // namespace fixture
