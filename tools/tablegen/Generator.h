// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts each element's table together from the sources and writes the data files: one
// for every element with a natural isotopic composition, named "Z-name" in UTF-8, its
// text in CP932 with CR LF line ends. It checks that the sources agree on which elements
// and isotopes there are; it never changes a file other than the ones it writes.
#pragma once

#include "tools/tablegen/Layout.h"
#include "tools/tablegen/Sources.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tablegen {

// The names of the source files inside the sources folder (data/sources).
inline constexpr std::string_view kAme2020File = "ame2020-mass_1.mas20.txt";
inline constexpr std::string_view kNubase2020File = "nubase2020-nubase_4.mas20.txt";
inline constexpr std::string_view kSrd144File = "nist-srd144-isotopic-compositions.txt";
inline constexpr std::string_view kNamesFile = "element-names-ja.tsv";
inline constexpr std::string_view kUnitsFile = "densities/units/definitions.units";
inline constexpr std::string_view kCrcFile = "densities/periodictable/density.py";
inline constexpr std::string_view kPymatgenFile = "densities/pymatgen/periodic_table.json";
// Read by the tests only (tools/tablegen/XrayDb.h), to cross-check every density, the
// gases' too, which no other kept compilation but GNU units gives at STP.
inline constexpr std::string_view kXrayDbFile = "densities/xraydb/xraydb.sqlite";

// By increasing Z. Throws tablegen::Error when a source is missing, malformed, or
// lacks something a table needs.
std::vector<ElementTable> buildTables(const std::filesystem::path& sources);

// The natural form of a nuclide: the one of its NUBASE2020 states that carries the
// isotopic abundance ("IS="), or the ground state when none of its isomers does. Throws
// when more than one state carries it.
const NuclideState& naturalState(const std::vector<NuclideState>& states);

// An isomer's atomic mass: the ground state's plus the excitation energy in u (1 u =
// 931494.10242 keV, the value AME2020 uses), to the micro-micro-u AME2020 writes, the two
// uncertainties combined in quadrature and rounded up. Throws for an isomer whose
// excitation energy NUBASE2020 does not give.
struct MassWithUncertainty {
    Decimal mass;        // u
    Decimal uncertainty; // u
};
MassWithUncertainty isomerMass(const AtomicMass& ground, const NuclideState& isomer);

std::string fileName(const ElementTable& table);
// The whole file: every line laid out, converted to CP932, each ended by CR LF.
std::string fileContents(const ElementTable& table);

// Creates `outDir` if needed and writes every table into it; returns the names written.
std::vector<std::string> writeTables(const std::vector<ElementTable>& tables, const std::filesystem::path& outDir);

} // namespace tablegen
