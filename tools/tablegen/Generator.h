// Puts each element's table together from the sources and writes the data files: one
// for every element with a natural isotopic composition, named "Z-name" in UTF-8, its
// text in CP932 with CR LF line ends. It checks that the sources agree on which elements
// and isotopes there are; it never changes a file other than the ones it writes.
#pragma once

#include "tools/tablegen/Layout.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tablegen {

// The names of the source files inside the data-sources folder.
inline constexpr std::string_view kAme2020File = "ame2020-mass_1.mas20.txt";
inline constexpr std::string_view kSrd144File = "nist-srd144-isotopic-compositions.txt";
inline constexpr std::string_view kNamesFile = "element-names-ja.tsv";

// By increasing Z. Throws tablegen::Error when a source is missing, malformed, or
// lacks something a table needs.
std::vector<ElementTable> buildTables(const std::filesystem::path& dataSources,
                                      const std::filesystem::path& unitsDefinitions);

std::string fileName(const ElementTable& table);
// The whole file: every line laid out, converted to CP932, each ended by CR LF.
std::string fileContents(const ElementTable& table);

// Creates `outDir` if needed and writes every table into it; returns the names written.
std::vector<std::string> writeTables(const std::vector<ElementTable>& tables, const std::filesystem::path& outDir);

} // namespace tablegen
