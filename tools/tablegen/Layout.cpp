#include "tools/tablegen/Layout.h"

#include "tools/tablegen/Cp932.h"
#include "tools/tablegen/Error.h"

#include <algorithm>

namespace tablegen {

namespace {

constexpr int kColumns = static_cast<int>(ui::layout::kColumnRules.size()) + 1;

// Whole digits the decimal columns make room for before the point: A up to 238, 100 %,
// and densities up to 22.59 g/cm^3.
constexpr int kMassWholeDigits = 3;
constexpr int kAbundanceWholeDigits = 3;
constexpr int kDensityWholeDigits = 2;
constexpr int kMinimumMassDigits = 8;
// Cells left free after a column's left rule before its widest number, where they can be
// spared: a number starting straight after a rule reads as if it ran into it.
constexpr int kLead = 1;

// The note under the isotope rows.
constexpr std::string_view kEstimatedNote = "#は推定値";
constexpr std::string_view kDensityLabel = "密度";
constexpr std::string_view kSourceLabel = "出典";
constexpr std::string_view kMassSource = "AME2020";
constexpr std::string_view kAbundanceSource = "IUPAC 2009";
constexpr std::string_view kDensitySource = "GNU units";
constexpr std::string_view kGas = "気体, 0℃";
constexpr std::string_view kGasPressure = "101.325 kPa";
constexpr std::string_view kLiquid = "液体";
constexpr std::string_view kSolid = "固体";
constexpr std::string_view kRoomTemperature = "室温付近";

int index(Column column)
{
    switch (column) {
    case Column::Name: return 0;
    case Column::Symbol: return 1;
    case Column::AtomicNumber: return 2;
    case Column::MassNumber: return 3;
    case Column::AtomicMass: return 4;
    case Column::Abundance: return 5;
    case Column::Density: return 6;
    }
    return 0;
}

int floorDiv(int a, int b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

int ceilDiv(int a, int b)
{
    return -floorDiv(-a, b);
}

// The cell in which the point of abundances (or densities) stands, or would stand.
int pointCell(Column column, int wholeDigits)
{
    return cellsOf(column).first + kLead + wholeDigits;
}

// One line being filled from left to right.
class LineBuilder {
public:
    // Puts `text` with its first character in cell `at`; it must lie within `column`'s
    // cells and after what the line already holds.
    void put(int at, std::string_view text, Column column)
    {
        const CellRange cells = cellsOf(column);
        const int width = cellWidth(text);
        if (at < cells.first || at + width - 1 > cells.last)
            throw Error("\"" + std::string(text) + "\" does not fit its column (cells "
                        + std::to_string(cells.first) + " to " + std::to_string(cells.last) + ")");
        if (at < m_cells)
            throw Error("\"" + std::string(text) + "\" would overlap the value before it");
        m_text.append(static_cast<std::size_t>(at - m_cells), ' ');
        m_text += text;
        m_cells = at + width;
    }

    // Left-aligned in its column, one cell in, so that it keeps clear of the rule or
    // the panel's frame.
    void putIndented(std::string_view text, Column column) { put(cellsOf(column).first + 1, text, column); }

    // Centred in its column, any odd cell left over going to the right.
    void putCentred(std::string_view text, Column column)
    {
        const CellRange cells = cellsOf(column);
        put(cells.first + (cells.last - cells.first + 1 - cellWidth(text)) / 2, text, column);
    }

    // Its last character in cell `end`.
    void putRight(int end, std::string_view text, Column column) { put(end - cellWidth(text) + 1, text, column); }

    // With its decimal point (or the place where it would be) in cell `point`.
    void putOnPoint(int point, std::string_view text, Column column)
    {
        const auto dot = text.find_first_of(".(#");
        const std::string_view whole = text.substr(0, dot == std::string_view::npos ? text.size() : dot);
        put(point - static_cast<int>(whole.size()), text, column);
    }

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    int m_cells = 0;
};

// Integers such as Z and A stand right-aligned a little right of their column's centre,
// under the "Z" and "A" of the heading.
int integerEnd(Column column)
{
    return cellsOf(column).first + 4;
}

} // namespace

CellRange cellsOf(Column column)
{
    const int i = index(column);
    const int left = i == 0 ? 0 : panel::rule(static_cast<std::size_t>(i - 1));
    const int right = i == kColumns - 1 ? panel::kInnerWidth : panel::rule(static_cast<std::size_t>(i));
    CellRange cells;
    // Cell k spans [k, k + 1) half-width advances. The panel's own left edge needs no
    // margin: there is no rule to touch.
    cells.first = left == 0 ? 0 : ceilDiv(2 * (left + panel::kMargin), panel::kCellTwice);
    cells.last = floorDiv(2 * (right - panel::kMargin), panel::kCellTwice) - 1;
    return cells;
}

int visibleLines()
{
    return (panel::kInnerHeight - panel::kFirstLineTop) / panel::kLineHeight;
}

MassPlacement massPlacement(const std::vector<IsotopeRow>& isotopes)
{
    int whole = 1;
    int fraction = 0;
    for (const auto& isotope : isotopes) {
        whole = std::max(whole, isotope.mass.integerDigits());
        fraction = std::max(fraction, isotope.mass.fractionDigits() + (isotope.estimated ? 1 : 0));
    }
    if (whole > kMassWholeDigits)
        throw Error("a mass of " + std::to_string(whole) + " whole digits does not fit its column");
    const CellRange cells = cellsOf(Column::AtomicMass);
    const int width = cells.last - cells.first + 1;
    MassPlacement placement;
    const int lead = whole + 1 + fraction <= width - kLead ? kLead : 0;
    placement.point = cells.first + lead + whole;
    placement.fractionRoom = cells.last - placement.point;
    return placement;
}

std::string massText(const IsotopeRow& row, int fractionRoom)
{
    const int mark = row.estimated ? 1 : 0;
    const Decimal shown = row.mass.rounded(fractionRoom - mark);
    if (shown.significantDigits() < kMinimumMassDigits)
        throw Error("mass " + row.mass.toString() + " u of A = " + std::to_string(row.a) + " gives fewer than "
                    + std::to_string(kMinimumMassDigits) + " significant digits");
    return shown.toString() + (row.estimated ? "#" : "");
}

std::string abundanceText(const IsotopeRow& row)
{
    const Decimal percent = row.fraction.shifted(2);
    std::string text = percent.toString();
    std::string uncertainty = row.uncertainty;
    // The uncertainty counts in the last digits of the fraction; when moving the point
    // leaves fewer digits after it than two, those units grow tenfold.
    if (!uncertainty.empty() && row.fraction.fractionDigits() < 2)
        uncertainty += std::string(static_cast<std::size_t>(2 - row.fraction.fractionDigits()), '0');
    const int room = cellsOf(Column::Abundance).last - pointCell(Column::Abundance, kAbundanceWholeDigits) + 1
        + percent.integerDigits();
    if (percent.integerDigits() > kAbundanceWholeDigits || static_cast<int>(text.size()) > room)
        throw Error("abundance " + text + " % does not fit its column");
    if (!uncertainty.empty() && static_cast<int>(text.size() + uncertainty.size() + 2) <= room)
        text += "(" + uncertainty + ")";
    return text;
}

std::string densityText(const ElementTable& table)
{
    const Decimal perCm3 = table.densityPerLitre ? table.density.shifted(-3) : table.density;
    const std::string text = perCm3.toString();
    const int room = cellsOf(Column::Density).last - pointCell(Column::Density, kDensityWholeDigits) + 1
        + perCm3.integerDigits();
    if (perCm3.integerDigits() > kDensityWholeDigits || static_cast<int>(text.size()) > room)
        throw Error("density " + text + " g/cm^3 does not fit its column");
    return text;
}

std::vector<std::string> layOut(const ElementTable& table)
{
    if (table.isotopes.empty())
        throw Error("element " + std::to_string(table.z) + " has no isotopes");
    int nameWidth = 0;
    for (const auto& line : table.nameLines)
        nameWidth = std::max(nameWidth, cellWidth(line));
    const CellRange nameCells = cellsOf(Column::Name);
    // The lines of a broken name start in the same cell, the widest one centred, but kept
    // a cell clear of the panel's frame where it can be.
    const int spare = std::max(0, nameCells.last - nameCells.first + 1 - nameWidth);
    const int nameStart = nameCells.first + std::max(std::min(kLead, spare), spare / 2);

    std::vector<std::string> lines;
    const std::size_t rows = std::max(table.isotopes.size(), table.nameLines.size());
    const MassPlacement masses = massPlacement(table.isotopes);
    bool anyEstimated = false;
    for (std::size_t i = 0; i < rows; ++i) {
        LineBuilder line;
        if (i < table.nameLines.size())
            line.put(nameStart, table.nameLines[i], Column::Name);
        if (i == 0) {
            line.putCentred(table.symbol, Column::Symbol);
            line.putRight(integerEnd(Column::AtomicNumber), std::to_string(table.z), Column::AtomicNumber);
        }
        if (i < table.isotopes.size()) {
            const IsotopeRow& isotope = table.isotopes[i];
            anyEstimated = anyEstimated || isotope.estimated;
            line.putRight(integerEnd(Column::MassNumber), std::to_string(isotope.a), Column::MassNumber);
            line.putOnPoint(masses.point, massText(isotope, masses.fractionRoom), Column::AtomicMass);
            line.putOnPoint(pointCell(Column::Abundance, kAbundanceWholeDigits), abundanceText(isotope),
                            Column::Abundance);
        }
        if (i == 0)
            line.putOnPoint(pointCell(Column::Density, kDensityWholeDigits), densityText(table), Column::Density);
        lines.push_back(line.text());
    }

    lines.emplace_back();
    if (anyEstimated) {
        LineBuilder line;
        line.putIndented(kEstimatedNote, Column::AtomicMass);
        lines.push_back(line.text());
    }
    {
        LineBuilder line;
        line.putIndented(kDensityLabel, Column::Name);
        switch (table.phase) {
        case Phase::Gas: line.putIndented(kGas, Column::Density); break;
        case Phase::Liquid: line.putIndented(kLiquid, Column::Density); break;
        case Phase::Solid: line.putIndented(table.form.empty() ? kSolid : std::string_view(table.form), Column::Density); break;
        }
        lines.push_back(line.text());
    }
    {
        LineBuilder line;
        line.putIndented(table.phase == Phase::Gas ? kGasPressure : kRoomTemperature, Column::Density);
        lines.push_back(line.text());
    }
    lines.emplace_back();
    {
        LineBuilder line;
        line.putIndented(kSourceLabel, Column::Name);
        line.putIndented(kMassSource, Column::AtomicMass);
        line.putIndented(kAbundanceSource, Column::Abundance);
        line.putIndented(kDensitySource, Column::Density);
        lines.push_back(line.text());
    }
    if (static_cast<int>(lines.size()) > visibleLines())
        throw Error("element " + std::to_string(table.z) + " needs " + std::to_string(lines.size())
                    + " lines; the panel shows " + std::to_string(visibleLines()));
    return lines;
}

} // namespace tablegen
