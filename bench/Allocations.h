// The number of times operator new has been called in this program so far: the program
// that links Allocations.cpp replaces the global operator new to count them.
#pragma once

#include <cstddef>

namespace bench {

std::size_t allocations();

} // namespace bench
