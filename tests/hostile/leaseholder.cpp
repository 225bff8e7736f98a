// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds a write lease on a file, as a file-sharing server does, until someone opens it;
// then keeps it for a moment more before giving it up, as a server flushing its cache
// would. Prints "leased" once the lease is held.
//
// Usage: leaseholder FILE MILLISECONDS
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
volatile sig_atomic_t g_broken = 0;
void onBreak(int)
{
    g_broken = 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: leaseholder FILE MILLISECONDS\n");
        return 2;
    }
    struct sigaction action = {};
    action.sa_handler = onBreak;
    sigaction(SIGIO, &action, nullptr);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGIO);
    sigset_t waiting;
    sigprocmask(SIG_BLOCK, &blocked, &waiting);

    const int fd = open(argv[1], O_RDONLY | O_CLOEXEC);
    if (fd < 0 || fcntl(fd, F_SETLEASE, F_WRLCK) != 0) {
        std::fprintf(stderr, "leaseholder: %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    std::printf("leased\n");
    std::fflush(stdout);
    while (!g_broken)
        sigsuspend(&waiting);
    const long ms = std::strtol(argv[2], nullptr, 10);
    const timespec pause{ms / 1000, (ms % 1000) * 1000000};
    nanosleep(&pause, nullptr);
    fcntl(fd, F_SETLEASE, F_UNLCK);
    std::printf("released\n");
    close(fd);
    return 0;
}
