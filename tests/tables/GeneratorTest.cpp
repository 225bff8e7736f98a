#include "Scratch.h"

#include "tools/tablegen/Error.h"
#include "tools/tablegen/Generator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace tablegen;

constexpr const char* kAme =
    "1N-Z    N    Z   A  EL    O     MASS EXCESS           BINDING ENERGY/A        BETA-DECAY ENERGY               ATOMIC MASS\n"
    "                                   (keV)                  (keV)                    (keV)                        (micro-u)\n"
    "  -1    0    1    1 H          7288.971064    0.000013      0.0        0.0     B-      *                    1 007825.031898    0.000014\n"
    "0  0    1    1    2 H         13135.722895    0.000015   1112.2831     0.0002  B-      *                    2 014101.777844    0.000015\n"
    "  -1    1    2    3 He        14931.21888     0.00006    2572.68044    0.00015 B- -13736.      2000.        3 016029.32197     0.00006\n"
    "   0    2    2    4 He         2424.91587     0.00015    7073.9156     0.0002  B- -22898.2740   212.1320    4 002603.25413     0.00016\n";

constexpr const char* kSrd144 =
    "Atomic Number = 1\nAtomic Symbol = H\nMass Number = 1\nIsotopic Composition = 0.999885(70)\n\n"
    "Atomic Number = 1\nAtomic Symbol = D\nMass Number = 2\nIsotopic Composition = 0.000115(70)\n\n"
    "Atomic Number = 2\nAtomic Symbol = He\nMass Number = 3\nIsotopic Composition = 0.00000134(3)\n\n"
    "Atomic Number = 2\nAtomic Symbol = He\nMass Number = 4\nIsotopic Composition = 0.99999866(3)\n\n"
    "Atomic Number = 43\nAtomic Symbol = Tc\nMass Number = 97\nIsotopic Composition =\n\n";

constexpr const char* kNames = "Z\tsymbol\tname_ja\tnatural_isotopic_composition\n"
                               "1\tH\t水素\tyes\n2\tHe\tヘリウム\tyes\n43\tTc\tテクネチウム\tno\n";

constexpr const char* kUnits = "# Density of gas phase elements at STP\n\n"
                               "hydrogendensity            0.08988 g/l\n"
                               "heliumdensity              0.1786 g/l\n";

// A data-sources folder and a units file for hydrogen and helium; each test changes
// what it is about.
struct Sources {
    tables_test::Scratch dir;
    std::string ame = kAme;
    std::string srd144 = kSrd144;
    std::string names = kNames;
    std::string units = kUnits;

    std::vector<ElementTable> build()
    {
        dir.write(std::string(kAme2020File), ame);
        dir.write(std::string(kSrd144File), srd144);
        dir.write(std::string(kNamesFile), names);
        return buildTables(dir.path(), dir.write("definitions.units", units));
    }

    std::string errorOfBuild()
    {
        try {
            build();
        } catch (const Error& error) {
            return error.what();
        }
        return "(no error)";
    }
};

TEST(Generator, MakesOneTableForEachElementWithANaturalComposition)
{
    Sources sources;
    const auto tables = sources.build();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(fileName(tables[0]), "1-水素");
    EXPECT_EQ(fileName(tables[1]), "2-ヘリウム");
    EXPECT_EQ(tables[1].isotopes[1].mass.toString(), "4.00260325413");
    EXPECT_EQ(tables[1].phase, Phase::Gas);
}

TEST(Generator, WritesShiftJisWithCrLfAfterEveryLine)
{
    Sources sources;
    const auto tables = sources.build();
    const std::string bytes = fileContents(tables[0]);
    // "水素" in CP932, five cells in.
    EXPECT_EQ(bytes.substr(0, 9), "     \x90\x85\x91\x66");
    EXPECT_TRUE(bytes.ends_with("GNU units\r\n"));
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++lines;
            EXPECT_EQ(bytes[i - 1], '\r') << "at byte " << i;
        }
    }
    EXPECT_EQ(lines, 7u);

    tables_test::Scratch out;
    const auto written = writeTables(tables, out.path() / "Valmoren");
    EXPECT_EQ(written, (std::vector<std::string>{"1-水素", "2-ヘリウム"}));
    EXPECT_EQ(tables_test::readBytes(out.path() / "Valmoren" / "1-水素"), bytes);
}

struct BrokenSourceCase {
    const char* name;
    std::function<void(Sources&)> breakIt;
    const char* message;
};

void PrintTo(const BrokenSourceCase& c, std::ostream* os) { *os << c.name; }

class GeneratorRefuses : public testing::TestWithParam<BrokenSourceCase> {};

TEST_P(GeneratorRefuses, SourcesThatDoNotGiveEveryValue)
{
    Sources sources;
    GetParam().breakIt(sources);
    const std::string error = sources.errorOfBuild();
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratorRefuses,
    testing::Values(
        BrokenSourceCase{"NamesAndCompositionsDisagree",
                         [](Sources& s) { s.names += "44\tRu\tルテニウム\tyes\n"; },
                         "disagree on which elements"},
        BrokenSourceCase{"MassMissing",
                         [](Sources& s) { s.ame.erase(s.ame.rfind("   0    2    2    4 He")); },
                         "element 2 (He): AME2020 has no mass for A = 4"},
        BrokenSourceCase{"SymbolsDisagree",
                         [](Sources& s) { s.names.replace(s.names.find("\tHe\t"), 4, "\tHx\t"); },
                         "AME2020 calls it He"},
        BrokenSourceCase{"DensityMissing",
                         [](Sources& s) { s.units.erase(s.units.find("heliumdensity")); },
                         "no density heliumdensity"},
        BrokenSourceCase{"SourceFileMissing",
                         [](Sources& s) { s.dir.write(std::string(kNamesFile) + "/x", ""); },
                         "cannot read"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
