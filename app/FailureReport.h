// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The failure path's own needs: the failure message always goes to stderr too (in the
// code set of the user's locale, or in UTF-8 where that cannot hold it), and a few file
// descriptors are held from the start so that the message box can still load its fonts
// when the failure was running out of them. When even then the box cannot be drawn,
// stderr is where the message is. On Windows, which has neither such limits nor a small
// number of descriptors, the reserve holds nothing and the limits are not looked at
// (FailureReportPosix.cpp, FailureReportWindows.cpp).
#pragma once

#include <array>
#include <exception>

namespace app {

class DescriptorReserve {
public:
    static constexpr int kSize = 16;

    DescriptorReserve();
    ~DescriptorReserve();
    DescriptorReserve(const DescriptorReserve&) = delete;
    DescriptorReserve& operator=(const DescriptorReserve&) = delete;

    void release();

private:
    std::array<int, kSize> m_fds{};
};

// Takes note of the code set of the locale the environment asks for, before Qt moves the
// program's own LC_CTYPE to UTF-8 (it does for any other code set): the terminal still
// reads what the environment says. To be called before the application is built.
void noteEnvironmentCodeset();

// Ends the program at once, the failure message on stderr and status 1, when the limits
// the program runs under leave less than Qt needs to start and the failure message to be
// shown later: too small a stack or address space (Qt and fontconfig would die of it
// without a word), or too few free file descriptors (Qt would try every installed font
// for minutes, then draw a black box). To be called before the application is built,
// after noteEnvironmentCodeset.
void endUnlessResourcesSuffice();

// Writes the failure to stderr, then shows the failure message when the program still
// has the descriptors to draw it. `failure` is null for something that is not a
// std::exception. The caller ends the program with status 1 either way.
void reportFailure(const std::exception* failure, DescriptorReserve& reserve);

} // namespace app
