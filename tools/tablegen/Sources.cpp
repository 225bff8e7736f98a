#include "tools/tablegen/Sources.h"

#include "tools/tablegen/Error.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace tablegen {

namespace {

std::ifstream openSource(const std::filesystem::path& file)
{
    std::error_code error;
    std::ifstream in;
    // A folder opens as a stream too, one that only fails on the first read.
    if (std::filesystem::is_regular_file(file, error))
        in.open(file, std::ios::binary);
    if (!in.is_open())
        throw Error("cannot read " + file.string());
    return in;
}

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The columns [begin, begin + length) of a fixed-width line, numbered from 1 as in a
// Fortran format; missing columns read as blank.
std::string_view field(std::string_view line, std::size_t begin, std::size_t length)
{
    if (line.size() < begin)
        return {};
    return trimmed(line.substr(begin - 1, length));
}

std::optional<int> toInt(std::string_view s)
{
    int value = 0;
    const auto* end = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), end, value);
    if (s.empty() || ec != std::errc() || p != end)
        return std::nullopt;
    return value;
}

[[noreturn]] void failAt(const std::filesystem::path& file, int lineNumber, const std::string& what)
{
    throw Error(file.string() + ":" + std::to_string(lineNumber) + ": " + what);
}

} // namespace

MassTable readAme2020(const std::filesystem::path& file)
{
    auto in = openSource(file);
    MassTable table;
    bool inData = false;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (!inData) {
            // The data start after the line that gives the columns' units.
            inData = line.find("(micro-u)") != std::string::npos;
            continue;
        }
        if (trimmed(line).empty())
            continue;
        // Format a1,i3,i5,i5,i5,1x,a3,a4,1x,f14.6,f12.6,f13.5,1x,f10.5,1x,a2,f13.5,
        // f11.5,1x,i3,1x,f13.6,f12.6: Z in 10-14, A in 15-19, the element in 21-23, the
        // atomic mass as whole u in 107-109 and micro-u in 111-123, its uncertainty in
        // micro-u in 124-135.
        const auto z = toInt(field(line, 10, 5));
        const auto a = toInt(field(line, 15, 5));
        const std::string_view whole = field(line, 107, 3);
        const std::string_view micro = field(line, 111, 13);
        const std::string_view uncertainty = field(line, 124, 12);
        if (!z || !a || whole.empty() || micro.empty() || uncertainty.empty())
            failAt(file, lineNumber, "not a line of the mass table");
        if (micro == "*")
            continue; // no mass can be given for this nuclide
        AtomicMass mass;
        mass.z = *z;
        mass.a = *a;
        mass.symbol = std::string(field(line, 21, 3));
        // Estimated values have the point written where experimental ones have their
        // fraction digits: "030775." against "007825.031898".
        mass.estimated = micro.back() == '.';
        try {
            mass.mass = Decimal::parse(std::string(whole) + std::string(micro)).shifted(-6);
            mass.uncertainty = Decimal::parse(uncertainty).shifted(-6);
        } catch (const Error& error) {
            failAt(file, lineNumber, error.what());
        }
        if (!table.emplace(std::pair(mass.z, mass.a), mass).second)
            failAt(file, lineNumber, "nuclide listed twice");
    }
    if (table.empty())
        throw Error(file.string() + ": no mass table found");
    return table;
}

CompositionTable readSrd144(const std::filesystem::path& file)
{
    auto in = openSource(file);
    CompositionTable table;
    // Zero while not yet read: atomic and mass numbers start at 1. (Plain ints, since g++ -O2
    // warns falsely about std::optional here.)
    int z = 0;
    int a = 0;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string_view key = trimmed(std::string_view(line).substr(0, equals));
        const std::string_view value = trimmed(std::string_view(line).substr(equals + 1));
        if (key == "Atomic Number") {
            z = toInt(value).value_or(0);
            a = 0;
            if (z <= 0)
                failAt(file, lineNumber, "bad atomic number");
        } else if (key == "Mass Number") {
            a = toInt(value).value_or(0);
            if (a <= 0)
                failAt(file, lineNumber, "bad mass number");
        } else if (key == "Isotopic Composition" && !value.empty()) {
            if (z == 0 || a == 0)
                failAt(file, lineNumber, "isotopic composition before its atomic and mass numbers");
            // "0.999885(70)", or "1" for an element of one isotope.
            Composition composition;
            composition.a = a;
            const auto open = value.find('(');
            try {
                composition.fraction = Decimal::parse(value.substr(0, open));
            } catch (const Error& error) {
                failAt(file, lineNumber, error.what());
            }
            if (open != std::string_view::npos) {
                const auto close = value.find(')', open);
                const std::string_view digits = close == std::string_view::npos
                    ? std::string_view()
                    : value.substr(open + 1, close - open - 1);
                if (digits.empty() || close != value.size() - 1 || !toInt(digits))
                    failAt(file, lineNumber, "bad uncertainty in \"" + std::string(value) + "\"");
                composition.uncertainty = std::string(digits);
            }
            auto& isotopes = table[z];
            if (!isotopes.empty() && isotopes.back().a >= composition.a)
                failAt(file, lineNumber, "isotopes out of order");
            isotopes.push_back(std::move(composition));
        }
    }
    if (table.empty())
        throw Error(file.string() + ": no isotopic compositions found");
    return table;
}

std::vector<ElementName> readElementNames(const std::filesystem::path& file)
{
    auto in = openSource(file);
    std::vector<ElementName> names;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (lineNumber == 1 || line.empty())
            continue; // the heading
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string f; std::getline(split, f, '\t');)
            fields.push_back(f);
        if (fields.size() != 4)
            failAt(file, lineNumber, "expected 4 tab-separated fields");
        ElementName name;
        const auto z = toInt(fields[0]);
        if (!z || fields[1].empty() || fields[2].empty() || (fields[3] != "yes" && fields[3] != "no"))
            failAt(file, lineNumber, "malformed element");
        name.z = *z;
        name.symbol = fields[1];
        name.name = fields[2];
        name.natural = fields[3] == "yes";
        if (!names.empty() && names.back().z >= name.z)
            failAt(file, lineNumber, "elements out of order");
        names.push_back(std::move(name));
    }
    if (names.empty())
        throw Error(file.string() + ": no elements found");
    return names;
}

std::map<std::string, DensityEntry> readDensities(const std::filesystem::path& file)
{
    auto in = openSource(file);
    std::map<std::string, DensityEntry> entries;
    std::optional<Phase> phase;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with('#')) {
            // Headings begin with a capital: "# Density of gas phase elements at STP",
            // "# Density of liquid phase elements near room temperature", "# Density of
            // solid elements near room temperature"; any other heading ends such a part.
            const std::string_view text = trimmed(std::string_view(line).substr(1));
            if (text.starts_with("Density of gas"))
                phase = Phase::Gas;
            else if (text.starts_with("Density of liquid"))
                phase = Phase::Liquid;
            else if (text.starts_with("Density of solid"))
                phase = Phase::Solid;
            else if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
                phase.reset();
            continue;
        }
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name, value, unit, more;
        if (!(words >> name >> value >> unit) || (words >> more))
            continue;
        if (unit != "g/l" && unit != "g/cm^3")
            continue;
        DensityEntry entry;
        try {
            entry.value = Decimal::parse(value);
        } catch (const Error&) {
            continue; // a definition by formula, not a density of ours
        }
        entry.gramsPerLitre = unit == "g/l";
        entry.phase = phase;
        entries[name] = entry;
    }
    if (entries.empty())
        throw Error(file.string() + ": no densities found");
    return entries;
}

} // namespace tablegen
