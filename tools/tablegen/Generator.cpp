#include "tools/tablegen/Generator.h"

#include "tools/tablegen/Cp932.h"
#include "tools/tablegen/Elements.h"
#include "tools/tablegen/Error.h"
#include "tools/tablegen/Sources.h"

#include <fstream>
#include <set>

namespace tablegen {

namespace {

Phase phaseOf(const std::string& name, const DensityEntry& entry)
{
    if (entry.gramsPerLitre)
        return Phase::Gas; // GNU units gives the gases, and only them, in g/l
    if (entry.phase == Phase::Gas)
        throw Error("density " + name + " is listed with the gases but not in g/l");
    return entry.phase == Phase::Liquid ? Phase::Liquid : Phase::Solid;
}

std::string where(const ElementName& element)
{
    return "element " + std::to_string(element.z) + " (" + element.symbol + ")";
}

} // namespace

std::vector<ElementTable> buildTables(const std::filesystem::path& dataSources,
                                      const std::filesystem::path& unitsDefinitions)
{
    const auto names = readElementNames(dataSources / kNamesFile);
    const auto masses = readAme2020(dataSources / kAme2020File);
    const auto compositions = readSrd144(dataSources / kSrd144File);
    const auto densities = readDensities(unitsDefinitions);

    std::set<int> natural;
    for (const auto& element : names)
        if (element.natural)
            natural.insert(element.z);
    std::set<int> composed;
    for (const auto& [z, isotopes] : compositions)
        composed.insert(z);
    if (natural != composed)
        throw Error("the element names and SRD 144 disagree on which elements have a natural isotopic composition");

    std::vector<ElementTable> tables;
    for (const auto& element : names) {
        if (!element.natural)
            continue;
        const ElementChoice choice = choiceFor(element.z);
        ElementTable table;
        table.z = element.z;
        table.symbol = element.symbol;
        table.name = element.name;
        if (choice.nameLines.empty()) {
            table.nameLines.push_back(element.name);
        } else {
            std::string joined;
            for (const auto part : choice.nameLines) {
                table.nameLines.emplace_back(part);
                joined += part;
            }
            if (joined != element.name)
                throw Error(where(element) + ": the name's lines do not make its name");
        }
        for (const Composition& composition : compositions.at(element.z)) {
            const auto mass = masses.find({element.z, composition.a});
            if (mass == masses.end())
                throw Error(where(element) + ": AME2020 has no mass for A = " + std::to_string(composition.a));
            if (mass->second.symbol != element.symbol)
                throw Error(where(element) + ": AME2020 calls it " + mass->second.symbol);
            IsotopeRow row;
            row.a = composition.a;
            row.mass = mass->second.mass;
            row.estimated = mass->second.estimated;
            row.fraction = composition.fraction;
            row.uncertainty = composition.uncertainty;
            table.isotopes.push_back(row);
        }
        const std::string densityName(choice.densityName);
        const auto density = densities.find(densityName);
        if (density == densities.end())
            throw Error(where(element) + ": no density " + densityName + " in " + unitsDefinitions.string());
        table.density = density->second.value;
        table.densityPerLitre = density->second.gramsPerLitre;
        table.phase = phaseOf(densityName, density->second);
        table.form = std::string(choice.form);
        tables.push_back(std::move(table));
    }
    return tables;
}

std::string fileName(const ElementTable& table)
{
    return std::to_string(table.z) + "-" + table.name;
}

std::string fileContents(const ElementTable& table)
{
    std::string text;
    for (const auto& line : layOut(table))
        text += line + "\r\n";
    return toCp932(text);
}

std::vector<std::string> writeTables(const std::vector<ElementTable>& tables, const std::filesystem::path& outDir)
{
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error)
        throw Error("cannot create " + outDir.string() + ": " + error.message());
    std::vector<std::string> written;
    for (const auto& table : tables) {
        const std::string contents = fileContents(table);
        const std::string name = fileName(table);
        const auto path = outDir / name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.close();
        if (!out)
            throw Error("cannot write " + path.string());
        written.push_back(name);
    }
    return written;
}

} // namespace tablegen
