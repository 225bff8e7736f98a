// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The order in which file names are listed: runs of digits compare by their value,
// everything else byte by byte, so "2-ヘリウム" comes before "10-ネオン".
// It is a strict weak ordering (names equal in value fall back to their bytes).
#pragma once

#include <string_view>

namespace core {

// Negative, zero or positive as `a` sorts before, with or after `b`; zero only when equal.
int naturalCompare(std::string_view a, std::string_view b);

} // namespace core
