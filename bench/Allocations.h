// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The number of times operator new has been called in this program so far: the program
// that links Allocations.cpp replaces the global operator new to count them.
#pragma once

#include <cstddef>

namespace bench {

std::size_t allocations();

} // namespace bench
