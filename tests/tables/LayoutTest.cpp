#include "tools/tablegen/Cp932.h"
#include "tools/tablegen/Error.h"
#include "tools/tablegen/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tablegen;

IsotopeRow isotope(int a, const char* mass, const char* fraction, const char* uncertainty, bool estimated = false)
{
    IsotopeRow row;
    row.a = a;
    row.mass = Decimal::parse(mass);
    row.estimated = estimated;
    row.fraction = Decimal::parse(fraction);
    row.uncertainty = uncertainty;
    return row;
}

ElementTable hydrogen()
{
    ElementTable table;
    table.z = 1;
    table.symbol = "H";
    table.name = "水素";
    table.nameLines = {"水素"};
    table.isotopes = {isotope(1, "1.007825031898", "0.999885", "70"), isotope(2, "2.014101777844", "0.000115", "70")};
    table.density = Decimal::parse("0.08988");
    table.densityPerLitre = true;
    table.phase = Phase::Gas;
    return table;
}

// The text in cells [first, last] of a line, which in CP932 are its bytes.
std::string cells(const std::string& utf8Line, int first, int last)
{
    const std::string bytes = toCp932(utf8Line);
    if (static_cast<int>(bytes.size()) <= first)
        return {};
    return bytes.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
}

TEST(Columns, AreTheCellsWhollyBetweenTheRulesWithAPixelToSpare)
{
    struct Expected {
        Column column;
        int first;
        int last;
    };
    // Rules at 160, 256, 352, 448, 616 and 768 px, the inner right edge at 919 px, and
    // cells 10.5 px wide.
    for (const auto& e : {Expected{Column::Name, 0, 14}, Expected{Column::Symbol, 16, 23},
                          Expected{Column::AtomicNumber, 25, 32}, Expected{Column::MassNumber, 34, 41},
                          Expected{Column::AtomicMass, 43, 57}, Expected{Column::Abundance, 59, 72},
                          Expected{Column::Density, 74, 86}}) {
        const CellRange range = cellsOf(e.column);
        EXPECT_EQ(range.first, e.first) << static_cast<int>(e.column);
        EXPECT_EQ(range.last, e.last) << static_cast<int>(e.column);
    }
    // Independently of how the ranges are worked out: a rule pixel at x covers [x, x + 1),
    // and cell k covers [10.5 k, 10.5 (k + 1)).
    const double edges[] = {0, 160, 256, 352, 448, 616, 768, 919};
    const Column columns[] = {Column::Name, Column::Symbol, Column::AtomicNumber, Column::MassNumber,
                              Column::AtomicMass, Column::Abundance, Column::Density};
    for (int i = 0; i < 7; ++i) {
        const CellRange range = cellsOf(columns[i]);
        if (i > 0) {
            EXPECT_GE(range.first * 10.5, edges[i] + 1) << "column " << i + 1 << " touches its left rule";
            EXPECT_LT((range.first - 1) * 10.5, edges[i] + 1) << "column " << i + 1 << " leaves a whole cell unused";
        }
        EXPECT_LE((range.last + 1) * 10.5, edges[i + 1] - 1) << "column " << i + 1 << " touches its right rule";
        EXPECT_GT((range.last + 2) * 10.5, edges[i + 1] - 1) << "column " << i + 1 << " leaves a whole cell unused";
    }
    EXPECT_EQ(visibleLines(), 17);
}

struct MassCase {
    const char* name;
    const char* mass;
    bool estimated;
    int fractionRoom;
    const char* expected;
};

void PrintTo(const MassCase& c, std::ostream* os) { *os << c.name; }

class MassText : public testing::TestWithParam<MassCase> {};

TEST_P(MassText, ShowsAllDigitsThatFitCorrectlyRounded)
{
    const auto& c = GetParam();
    EXPECT_EQ(massText(isotope(1, c.mass, "1", "", c.estimated), c.fractionRoom), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MassText,
    testing::Values(MassCase{"AllDigitsWhenThereIsRoom", "1.007825031898", false, 12, "1.007825031898"},
                    MassCase{"RoundedToTheRoomThereIs", "1.007825031898", false, 11, "1.00782503190"},
                    MassCase{"FewerDigitsThanRoomAddsNoZeros", "238.050786936", false, 10, "238.050786936"},
                    MassCase{"TieRoundsToEven", "1.000000000005", false, 11, "1.00000000000"},
                    MassCase{"AboveTieRoundsUp", "1.000000000015", false, 11, "1.00000000002"},
                    MassCase{"EstimatedIsMarkedAndGivesUpACell", "123.45678912345", true, 11, "123.4567891234#"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MassText, RefusesAValueOfFewerThanEightSignificantDigits)
{
    EXPECT_THROW(massText(isotope(3, "3.030775", "1", "", true), 11), Error);
    EXPECT_THROW(massText(isotope(1, "1.007825031898", "1", ""), 6), Error) << "too little room";
}

struct PlacementCase {
    const char* name;
    std::vector<IsotopeRow> isotopes;
    int point;
    int fractionRoom;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class MassPlacementOf : public testing::TestWithParam<PlacementCase> {};

TEST_P(MassPlacementOf, SharesOnePointAndKeepsACellFreeAfterTheRuleWhenAllFit)
{
    const auto placement = massPlacement(GetParam().isotopes);
    EXPECT_EQ(placement.point, GetParam().point);
    EXPECT_EQ(placement.fractionRoom, GetParam().fractionRoom);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MassPlacementOf,
    testing::Values(
        PlacementCase{"HydrogenWholeBesideAFreeCell",
                      {isotope(1, "1.007825031898", "1", ""), isotope(2, "2.014101777844", "1", "")}, 45, 12},
        PlacementCase{"HeavyWholeBesideAFreeCell", {isotope(238, "238.050786936", "1", "")}, 47, 10},
        PlacementCase{"TooLongForAFreeCellStartsAtTheRule",
                      {isotope(124, "123.905885174", "1", ""), isotope(128, "127.90353075341", "1", "")}, 46, 11},
        PlacementCase{"EstimatedMarkTakesACell", {isotope(12, "12.0000000001", "1", "", true)}, 46, 11},
        PlacementCase{"TooLongEvenAtTheRuleIsRounded",
                      {isotope(1, "1.007825031898", "1", ""), isotope(100, "99.9074718", "1", "")}, 45, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MassPlacementOf, RefusesFourWholeDigits)
{
    EXPECT_THROW(massPlacement({isotope(1000, "1000.0000000", "1", "")}), Error);
}

struct AbundanceCase {
    const char* name;
    const char* fraction;
    const char* uncertainty;
    const char* expected;
};

void PrintTo(const AbundanceCase& c, std::ostream* os) { *os << c.name; }

class AbundanceText : public testing::TestWithParam<AbundanceCase> {};

TEST_P(AbundanceText, IsPerCentWithTheUncertaintyInItsLastDigits)
{
    const auto& c = GetParam();
    EXPECT_EQ(abundanceText(isotope(1, "1.0000000", c.fraction, c.uncertainty)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AbundanceText,
    testing::Values(AbundanceCase{"Hydrogen1", "0.999885", "70", "99.9885(70)"},
                    AbundanceCase{"OneIsotopeOnly", "1", "", "100"},
                    AbundanceCase{"SmallShareKeepsItsZeros", "0.00000134", "3", "0.000134(3)"},
                    AbundanceCase{"ThreeUncertaintyDigits", "0.96941", "156", "96.941(156)"},
                    AbundanceCase{"FewFractionDigitsScaleTheUncertainty", "0.5", "1", "50(10)"},
                    AbundanceCase{"UncertaintyLeftOutWhenItDoesNotFit", "0.1234567890", "12345", "12.34567890"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AbundanceText, RefusesAValueWiderThanItsColumn)
{
    EXPECT_THROW(abundanceText(isotope(1, "1.0000000", "0.12345678901234", "")), Error);
}

TEST(DensityText, GivesGasesInGramsPerCubicCentimetre)
{
    ElementTable table = hydrogen();
    EXPECT_EQ(densityText(table), "0.00008988");
    table.density = Decimal::parse("22.59");
    table.densityPerLitre = false;
    EXPECT_EQ(densityText(table), "22.59");
    table.density = Decimal::parse("123.4");
    EXPECT_THROW(densityText(table), Error);
}

TEST(LayOut, PutsEachValueOfHydrogenInItsColumnAndANoteBelow)
{
    const std::vector<std::string> expected = {
        "     水素          H         1        1     1.007825031898   99.9885(70)    0.00008988",
        "                                      2     2.014101777844    0.0115(70)",
        "",
        " 密度                                                                      気体, 0℃",
        "                                                                           101.325 kPa",
        "",
        " 出典                                       AME2020         IUPAC 2009     GNU units",
    };
    EXPECT_EQ(layOut(hydrogen()), expected);
}

TEST(LayOut, AlignsMassesAbundancesAndDensityOnTheirPoints)
{
    ElementTable table = hydrogen();
    table.isotopes.push_back(isotope(100, "99.9074718", "0.0000001", "1"));
    table.isotopes.push_back(isotope(238, "238.050786936", "1", ""));
    const auto lines = layOut(table);
    for (std::size_t i = 0; i < table.isotopes.size(); ++i) {
        const std::string line = toCp932(lines[i]);
        EXPECT_EQ(line.find('.', 43), 46u) << "mass point, row " << i;
        if (i < 3) {
            EXPECT_EQ(line.find('.', 59), 63u) << "abundance point, row " << i;
        }
    }
    EXPECT_EQ(cells(lines[0], 43, 57), "  1.00782503190") << "rounded: 238.050786936 leaves no room for more";
    EXPECT_EQ(cells(lines[0], 74, 86), "  0.00008988");
    EXPECT_EQ(cells(lines[3], 59, 72), " 100");
}

TEST(LayOut, BreaksALongNameOverRowsOfItsOwnWhenThereAreTooFewIsotopes)
{
    ElementTable table;
    table.z = 91;
    table.symbol = "Pa";
    table.name = "プロトアクチニウム";
    table.nameLines = {"プロト", "アクチニウム"};
    table.isotopes = {isotope(231, "231.0358825", "1", "")};
    table.density = Decimal::parse("15.37");
    const auto lines = layOut(table);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(cells(lines[0], 0, 14), toCp932(" プロト") + std::string(8, ' '));
    EXPECT_EQ(lines[1], " アクチニウム") << "the second row holds only the rest of the name";
    EXPECT_EQ(lines[2], "");
    EXPECT_NE(lines[3].find("固体"), std::string::npos);
}

TEST(LayOut, RefusesANameWiderThanItsColumn)
{
    ElementTable table = hydrogen();
    table.nameLines = {"プロトアクチニウム"};
    EXPECT_THROW(layOut(table), Error);
}

TEST(LayOut, NotesEstimatedMassesAndTheAllotropeOfTheDensity)
{
    ElementTable table = hydrogen();
    table.isotopes[1].estimated = true;
    table.phase = Phase::Solid;
    table.densityPerLitre = false;
    table.density = Decimal::parse("2.267");
    table.form = "黒鉛";
    const auto lines = layOut(table);
    EXPECT_EQ(cells(lines[1], 43, 57), "2.014101777844#") << "no free cell: the mark needs it";
    EXPECT_EQ(cells(lines[3], 43, 57), toCp932(" #は推定値"));
    EXPECT_EQ(cells(lines[4], 74, 86), toCp932(" 黒鉛"));
    EXPECT_EQ(cells(lines[5], 74, 86), toCp932(" 室温付近"));
}

TEST(LayOut, RefusesMoreLinesThanThePanelShows)
{
    ElementTable table = hydrogen();
    while (table.isotopes.size() < 12)
        table.isotopes.push_back(isotope(static_cast<int>(table.isotopes.size()) + 1, "3.0160492779", "0", ""));
    EXPECT_NO_THROW(layOut(table)) << "12 isotopes and the note make 17 lines";
    table.isotopes.push_back(isotope(13, "13.003354835", "0", ""));
    EXPECT_THROW(layOut(table), Error);
}

} // namespace
