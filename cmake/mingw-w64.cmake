# SPDX-FileCopyrightText: 2026 Valmoren table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles for 64-bit Windows with Debian's mingw-w64 compilers, the -posix ones (their
# C++ library has std::thread and std::mutex, which Qt needs). Libraries, headers and CMake
# packages are looked up only in the mingw-w64 tree and in the prefixes given with
# CMAKE_PREFIX_PATH (a Qt or GoogleTest built for Windows); programs only on the host.
# Programs built with it run under wine, which CMake (and so ctest) uses to run them.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

# A prefix given on the command line is a root of its own, so that find_package finds a
# Windows Qt or GoogleTest there and not the host's of the same name.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Under wine a test finds the compiler's own DLLs (libgcc, libstdc++, winpthreads) through
# WINEPATH, as a user's copy finds them beside the exe. A list separated by ';' does not
# survive CMake's lists, so a small script in the build folder sets it. With MINGW_WINEPREFIX
# the programs run in that wine prefix, made on first use without prompts (no Mono, no
# Gecko), once however many tests start at the same time. A start that wine itself fails
# is made once more (mingw-wine-run.sh.in, beside this file, says when).
find_program(MINGW_WINE NAMES wine)
if(MINGW_WINE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
                  OUTPUT_VARIABLE MINGW_LIBGCC OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(MINGW_GCC_DIR "${MINGW_LIBGCC}" DIRECTORY)
  set(MINGW_WINE_RUN ${CMAKE_BINARY_DIR}/mingw-wine-run.sh)
  set(MINGW_WINE_PREFIX_SETUP "")
  if(MINGW_WINEPREFIX)
    string(CONCAT MINGW_WINE_PREFIX_SETUP
        "export WINEPREFIX='${MINGW_WINEPREFIX}' WINEDLLOVERRIDES=\${WINEDLLOVERRIDES:-mscoree,mshtml=}\n"
        "if [ ! -f \"\$WINEPREFIX/system.reg\" ]; then\n"
        "  mkdir -p \"\$WINEPREFIX\" && flock \"\$WINEPREFIX\" sh -c "
        "'[ -f \"\$WINEPREFIX/system.reg\" ] || { wineboot -i && wineserver -w; }' >/dev/null 2>&1\n"
        "fi\n")
  endif()
  set(MINGW_WINE_RUN_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/mingw-wine-run.sh.in)
  configure_file(${MINGW_WINE_RUN_TEMPLATE} ${MINGW_WINE_RUN} @ONLY)
  file(CHMOD ${MINGW_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MINGW_WINE_RUN})
endif()
