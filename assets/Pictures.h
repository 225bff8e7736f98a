// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's pictures, kept in the program's Qt resources under :/valmoren/: the globe
// icon in 16 and 32 pixels and the 32 by 32 corner picture of the dog. Linking the `assets`
// library registers them before main; this header only names and loads them.

#include <QIcon>

namespace assets {

inline constexpr const char* globe16Path = ":/valmoren/globe-16.xpm";
inline constexpr const char* globe32Path = ":/valmoren/globe-32.xpm";
inline constexpr const char* dogPath = ":/valmoren/dog-32.xpm";

// The globe at both sizes, so the window manager picks the one that fits its title bar
// or task list instead of scaling one picture.
[[nodiscard]] QIcon windowIcon();

} // namespace assets
