// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RuntimeFolder.h"

#include <cstdlib>

namespace app {

void keepRuntimeFolderUncreated()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return; // Qt uses that folder as it is
    // No folder can be made under a character device; the program needs no temporary
    // files, so nothing else is lost.
    setenv("TMPDIR", "/dev/null", 1);
}

} // namespace app
