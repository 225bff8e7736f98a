// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the element densities of XrayDB's database (its table `elements`): one value per
// element in g/cm^3, the gases' at STP. It opens the file read-only through SQLite and
// writes nothing; it does not round or choose. Kept apart from the other readers so that
// only the tests, which cross-check the tables with it, need SQLite.
#pragma once

#include "tools/tablegen/Sources.h"

#include <filesystem>
#include <map>
#include <string>

namespace tablegen {

// By element symbol. Throws tablegen::Error when the file cannot be read as such a database
// or a density is not a positive number; elements without a density are left out.
std::map<std::string, ElementDensity> readXrayDbDensities(const std::filesystem::path& file);

} // namespace tablegen
