// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A translation unit of its own, so that the compiler never sees a replaced operator new
// and the standard delete together.
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {
// The benchmarks that read it run on one thread.
std::size_t g_allocations = 0;
} // namespace

std::size_t bench::allocations()
{
    return g_allocations;
}

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
