// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Faults on demand for the hostile tests, preloaded into the real program (LD_PRELOAD):
// read, readdir, fstatat (and fstat, statx) and open/openat fail with a chosen errno or
// return short, on the calls whose path contains FAULT_PATH. Each is set by a variable:
//
//   FAULT_READ=short:3@1     the first matching read returns at most 3 bytes
//   FAULT_READ=short:1       every matching read returns at most 1 byte
//   FAULT_READ=errno:EIO@3   the third matching read fails with EIO
//   FAULT_READDIR=errno:EIO  readdir on a matching folder fails
//   FAULT_STAT=errno:EIO     fstatat/fstat/statx of a matching path fails
//   FAULT_OPEN=errno:EMFILE  open/openat of a matching path fails
//
// "@N" picks the Nth matching call of that kind (counted from 1), "@N+" that one and all
// after it; without it every matching call. A path matches when it contains FAULT_PATH
// (every path when FAULT_PATH is unset); a descriptor's path is read from /proc/self/fd.
// Each injected fault is noted on stderr as "faultshim: ...", so a test can tell that it
// happened.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class Kind { None, Short, Errno };

struct Fault {
    Kind kind = Kind::None;
    long value = 0;       // bytes for Short, the errno for Errno
    long call = 0;        // 0: every matching call
    bool onwards = false; // "@N+"
    std::atomic<long> seen{0};
};

struct Name {
    const char* text;
    int value;
};

constexpr Name kErrnos[] = {
    {"EIO", EIO},       {"EACCES", EACCES},   {"ENOENT", ENOENT},       {"EMFILE", EMFILE}, {"ENFILE", ENFILE},
    {"ENOMEM", ENOMEM}, {"EINTR", EINTR},     {"EAGAIN", EAGAIN},       {"ESTALE", ESTALE}, {"ELOOP", ELOOP},
    {"EPERM", EPERM},   {"ENOTDIR", ENOTDIR}, {"EOVERFLOW", EOVERFLOW}, {"EBADF", EBADF},
};

void parse(Fault& fault, const char* variable)
{
    const char* spec = std::getenv(variable);
    if (!spec || !*spec)
        return;
    char kind[16] = {};
    char value[32] = {};
    char call[24] = {};
    if (std::sscanf(spec, "%15[a-z]:%31[A-Za-z0-9]@%23s", kind, value, call) < 2) {
        std::fprintf(stderr, "faultshim: cannot read %s=%s\n", variable, spec);
        std::abort();
    }
    if (std::strcmp(kind, "short") == 0) {
        fault.kind = Kind::Short;
        fault.value = std::strtol(value, nullptr, 10);
    } else if (std::strcmp(kind, "errno") == 0) {
        fault.kind = Kind::Errno;
        fault.value = std::strtol(value, nullptr, 10);
        for (const Name& name : kErrnos)
            if (std::strcmp(name.text, value) == 0)
                fault.value = name.value;
    }
    if (fault.kind == Kind::None || fault.value <= 0) {
        std::fprintf(stderr, "faultshim: cannot read %s=%s\n", variable, spec);
        std::abort();
    }
    if (*call) {
        fault.call = std::strtol(call, nullptr, 10);
        fault.onwards = call[std::strlen(call) - 1] == '+';
    }
}

struct Faults {
    Fault read, readdir, stat, open;
    const char* path = nullptr;

    Faults()
    {
        parse(read, "FAULT_READ");
        parse(readdir, "FAULT_READDIR");
        parse(stat, "FAULT_STAT");
        parse(open, "FAULT_OPEN");
        path = std::getenv("FAULT_PATH");
    }
};

Faults& faults()
{
    static Faults instance;
    return instance;
}

bool matches(const char* path)
{
    const char* pattern = faults().path;
    return !pattern || !*pattern || (path && std::strstr(path, pattern));
}

// The path of descriptor `fd`, or of `name` relative to it.
bool fdMatches(int fd, const char* name = nullptr)
{
    if (name && *name == '/')
        return matches(name);
    char link[64];
    char path[4096 + 256] = {};
    if (fd == AT_FDCWD)
        std::snprintf(link, sizeof link, "/proc/self/cwd");
    else
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, 4096);
    if (n < 0)
        return false;
    path[n] = '\0';
    if (name) {
        std::strcat(path, "/");
        std::strncat(path, name, 255);
    }
    return matches(path);
}

// Whether the fault strikes this (matching) call.
bool strikes(Fault& fault)
{
    if (fault.kind == Kind::None)
        return false;
    const long call = ++fault.seen;
    return fault.call == 0 || call == fault.call || (fault.onwards && call > fault.call);
}

template <typename Function> Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void report(const char* what, const char* detail, const Fault& fault)
{
    // Written straight to the descriptor: stdio could call back into read or open.
    char line[256];
    const int n = std::snprintf(line, sizeof line, "faultshim: %s %s: %s %ld (call %ld)\n", what, detail,
                                fault.kind == Kind::Short ? "short" : "errno", fault.value, fault.seen.load());
    if (n > 0) [[maybe_unused]]
        ssize_t written = ::write(2, line, static_cast<std::size_t>(n));
}

int failWith(const char* what, const char* detail, Fault& fault)
{
    report(what, detail, fault);
    errno = static_cast<int>(fault.value);
    return -1;
}

thread_local bool t_inside = false; // readlink and friends must not be faulted themselves

struct Inside {
    bool outer;
    Inside()
        : outer(!t_inside)
    {
        t_inside = true;
    }
    ~Inside()
    {
        if (outer)
            t_inside = false;
    }
};

int openFault(const char* path)
{
    if (t_inside || faults().open.kind == Kind::None || !matches(path) || !strikes(faults().open))
        return 0;
    return failWith("open", path, faults().open);
}

int openAtFault(int dirfd, const char* path)
{
    if (t_inside || faults().open.kind == Kind::None)
        return 0;
    const Inside inside;
    if (!fdMatches(dirfd, path) || !strikes(faults().open))
        return 0;
    return failWith("openat", path, faults().open);
}

int statFault(int dirfd, const char* path)
{
    if (t_inside || faults().stat.kind == Kind::None)
        return 0;
    const Inside inside;
    if (!(path && *path ? fdMatches(dirfd, path) : fdMatches(dirfd)) || !strikes(faults().stat))
        return 0;
    return failWith("stat", path && *path ? path : "(descriptor)", faults().stat);
}

mode_t modeOf(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

// How many bytes of `count` the read may ask for, or -1 when it fails (errno set).
long readFault(int fd, size_t count)
{
    Fault& fault = faults().read;
    if (!t_inside && fault.kind != Kind::None) {
        const Inside inside;
        if (fdMatches(fd) && strikes(fault)) {
            if (fault.kind == Kind::Errno)
                return failWith("read", "", fault);
            report("read", "", fault);
            count = count < static_cast<size_t>(fault.value) ? count : static_cast<size_t>(fault.value);
        }
    }
    return static_cast<long>(count);
}

} // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t count)
{
    static const auto real = next<ssize_t (*)(int, void*, size_t)>("read");
    const long allowed = readFault(fd, count);
    return allowed < 0 ? -1 : real(fd, buffer, static_cast<size_t>(allowed));
}

// What read becomes in a build with _FORTIFY_SOURCE.
// NOLINTNEXTLINE(bugprone-reserved-identifier): glibc's own name, which the shim stands in for
ssize_t __read_chk(int fd, void* buffer, size_t count, size_t size)
{
    static const auto real = next<ssize_t (*)(int, void*, size_t, size_t)>("__read_chk");
    const long allowed = readFault(fd, count);
    return allowed < 0 ? -1 : real(fd, buffer, static_cast<size_t>(allowed), size);
}

// `type` names a type here, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FAULTSHIM_READDIR(name, type)                                                                                  \
    type* name(DIR* dir)                                                                                               \
    {                                                                                                                  \
        static const auto real = next<type* (*)(DIR*)>(#name);                                                         \
        Fault& fault = faults().readdir;                                                                               \
        if (!t_inside && fault.kind == Kind::Errno) {                                                                  \
            const Inside inside;                                                                                       \
            if (fdMatches(dirfd(dir)) && strikes(fault)) {                                                             \
                report(#name, "", fault);                                                                              \
                errno = static_cast<int>(fault.value);                                                                 \
                return nullptr;                                                                                        \
            }                                                                                                          \
        }                                                                                                              \
        return real(dir);                                                                                              \
    }
// NOLINTEND(bugprone-macro-parentheses)
FAULTSHIM_READDIR(readdir, struct dirent)
FAULTSHIM_READDIR(readdir64, struct dirent64)

int fstatat(int dirfd, const char* path, struct stat* info, int flags)
{
    static const auto real = next<int (*)(int, const char*, struct stat*, int)>("fstatat");
    if (statFault(dirfd, path) != 0)
        return -1;
    return real(dirfd, path, info, flags);
}

int fstatat64(int dirfd, const char* path, struct stat64* info, int flags)
{
    static const auto real = next<int (*)(int, const char*, struct stat64*, int)>("fstatat64");
    if (statFault(dirfd, path) != 0)
        return -1;
    return real(dirfd, path, info, flags);
}

int fstat(int fd, struct stat* info)
{
    static const auto real = next<int (*)(int, struct stat*)>("fstat");
    if (statFault(fd, nullptr) != 0)
        return -1;
    return real(fd, info);
}

int fstat64(int fd, struct stat64* info)
{
    static const auto real = next<int (*)(int, struct stat64*)>("fstat64");
    if (statFault(fd, nullptr) != 0)
        return -1;
    return real(fd, info);
}

int statx(int dirfd, const char* path, int flags, unsigned int mask, struct statx* info)
{
    static const auto real = next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    if (statFault(dirfd, path) != 0)
        return -1;
    return real(dirfd, path, flags, mask, info);
}

#define FAULTSHIM_OPEN(name)                                                                                           \
    int name(const char* path, int flags, ...)                                                                         \
    {                                                                                                                  \
        static const auto real = next<int (*)(const char*, int, ...)>(#name);                                          \
        va_list args;                                                                                                  \
        va_start(args, flags);                                                                                         \
        const mode_t mode = modeOf(flags, args);                                                                       \
        va_end(args);                                                                                                  \
        if (openFault(path) != 0)                                                                                      \
            return -1;                                                                                                 \
        return real(path, flags, mode);                                                                                \
    }
FAULTSHIM_OPEN(open)
FAULTSHIM_OPEN(open64)

#define FAULTSHIM_OPENAT(name)                                                                                         \
    int name(int dirfd, const char* path, int flags, ...)                                                              \
    {                                                                                                                  \
        static const auto real = next<int (*)(int, const char*, int, ...)>(#name);                                     \
        va_list args;                                                                                                  \
        va_start(args, flags);                                                                                         \
        const mode_t mode = modeOf(flags, args);                                                                       \
        va_end(args);                                                                                                  \
        if (openAtFault(dirfd, path) != 0)                                                                             \
            return -1;                                                                                                 \
        return real(dirfd, path, flags, mode);                                                                         \
    }
FAULTSHIM_OPENAT(openat)
FAULTSHIM_OPENAT(openat64)

} // extern "C"
