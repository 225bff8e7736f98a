#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Valmoren table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the program and starts it with the shipped tables.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
# The program reads the folder "Valmoren" in its working directory: the project's root.
exec build/release/app/valmoren-table
