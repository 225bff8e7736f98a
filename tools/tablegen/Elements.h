// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The choices the tables make that no source makes for them: which compilation an
// element's density is taken from, which of GNU units' density definitions is the
// element's (the common allotrope where there are several), what that form is called in
// Japanese, and where a name too wide for its column is broken. It holds no value from a
// source but one density no kept compilation gives to four digits, cited where it stands.
#pragma once

#include <string_view>
#include <vector>

namespace tablegen {

// The compilations of element densities kept with the sources, and one primary value.
enum class DensitySource {
    Units,    // GNU units' definitions.units
    Crc,      // periodictable's density module: CRC Handbook, 80th edition
    Pymatgen, // pymatgen's periodic table, its "Density of solid"
    Hammond,  // C.R. Hammond, "The Elements", in the CRC Handbook: chlorine only
};

// How the note under a table names the density's source.
std::string_view sourceLabel(DensitySource source);

struct ElementChoice {
    DensitySource densitySource = DensitySource::Units;
    std::string_view densityName;            // the definition in GNU units' file, for this form
    std::string_view primaryDensity;         // the value, when the source is no kept file (g/l for a gas)
    std::string_view form;                   // the allotrope in Japanese, or empty for an element of one form
    std::vector<std::string_view> nameLines; // empty: the name on one line
};

// For Z = 1 to 92; throws tablegen::Error for any other Z.
ElementChoice choiceFor(int z);

} // namespace tablegen
