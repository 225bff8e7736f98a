# SPDX-FileCopyrightText: 2026 Valmoren table developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Debian's hardening flags, as `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags`
# gives them: checked buffer functions (fortify), stack protector, format-string
# checks, and a read-only relocation table resolved at start (relro, bind-now); and the
# stack-clash and control-flow protection that Debian 13 adds where the compiler has
# them. PIE is the compilers' default on Debian. The one place these flags are written: every build
# that ships or measures the program (the release and benchmark presets) turns on
# VALMOREN_HARDENING.
option(VALMOREN_HARDENING "Build with Debian's hardening flags" OFF)

if(VALMOREN_HARDENING)
  if(VALMOREN_SANITIZE)
    message(FATAL_ERROR "VALMOREN_HARDENING is for optimised builds, not sanitizer builds")
  endif()
  # Fortify works only when optimising; an unoptimised build would warn, and the
  # warnings are errors.
  add_compile_options(
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>
    -fstack-protector-strong
    -Wformat
    -Werror=format-security)
  include(CheckCXXCompilerFlag)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "VALMOREN_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
