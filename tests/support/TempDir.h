// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A scratch folder for one test or benchmark, removed with everything in it at the end;
// a working directory that is restored when the test is over; and, on POSIX systems, a
// check run without root's rights. Names are UTF-8 on every system (the C++ library's
// paths take them so on Windows too).
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <random>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fixture {

// A path from UTF-8 and back: on Windows the C++ library's own narrow strings are the
// ANSI code page's, so names go through char8_t; on POSIX the bytes pass unchanged.
inline std::filesystem::path pathOf(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// A new folder of its own under the system's folder for temporary files.
inline std::filesystem::path makeScratchFolder()
{
#ifdef _WIN32
    // Windows has no mkdtemp: a random name, made anew until it is a folder of our own.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto path = std::filesystem::temp_directory_path() / ("valmoren-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(path))
            return path;
    }
    throw std::runtime_error("no scratch folder could be made");
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "valmoren-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
#endif
}

class TempDir {
public:
    TempDir()
        : m_path(makeScratchFolder())
    {
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    std::filesystem::path write(const std::string& name, std::string_view bytes) const
    {
        auto file = m_path / pathOf(name);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path m_path;
};

// Makes `dir` the working directory for the lifetime of this object.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& dir)
        : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~WorkingDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path m_previous;
};

#ifndef _WIN32
// Runs `check` in a child process without root's rights (as "nobody" when the tests
// run as root, as CI does), so that permissions are enforced; returns its result.
inline int runUnprivileged(const std::function<int()>& check)
{
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(101);
        _exit(check());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
#endif

} // namespace fixture
