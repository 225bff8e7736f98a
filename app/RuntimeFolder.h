// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program writes nothing, not even the runtime folder Qt would make for it.
#pragma once

namespace app {

// Qt 6.4 looks up its runtime folder while the application starts (to tell whether it
// runs under Flatpak); with XDG_RUNTIME_DIR unset, as for a service account or after su,
// it creates <temporary folder>/runtime-<user> for that. Then the temporary folder is
// pointed, for this process only, at a path under which nothing can be created, so the
// lookup fails and writes nothing. To be called before the application is built.
void keepRuntimeFolderUncreated();

} // namespace app
