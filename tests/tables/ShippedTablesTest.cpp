// The tables in Valmoren/ as a user gets them: read back from their bytes, column by
// column, and compared with the published sources they were made from.
#include "Scratch.h"

#include "core/TextDecoding.h"
#include "tools/tablegen/Elements.h"
#include "tools/tablegen/Generator.h"
#include "tools/tablegen/Layout.h"
#include "tools/tablegen/Sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using tablegen::Column;

const fs::path kTables = VALMOREN_TABLES_DIR;
const fs::path kSources = VALMOREN_DATA_SOURCES;
const fs::path kUnits = VALMOREN_UNITS_DEFINITIONS;

#define REQUIRE_SOURCES()                                                                              \
    if (!fs::is_directory(kSources))                                                                   \
    GTEST_SKIP() << "the published sources are not beside the project (expected in "                 \
                 << "../shared/data-sources, here " << kSources.string() << "): values not compared"

// Z = 1 to 92 but technetium, promethium, and polonium to actinium, which have no
// natural isotopic composition.
std::vector<int> naturalElements()
{
    std::vector<int> z;
    for (int i = 1; i <= 92; ++i)
        if (i != 43 && i != 61 && (i < 84 || i > 89))
            z.push_back(i);
    return z;
}

// One shipped file: its lines as CP932 bytes, in which a byte is a cell of the panel's
// fixed-pitch font (a double-byte character is a full-width one).
struct Shipped {
    std::string name;
    int z = 0;
    std::string bytes;
    std::vector<std::string> lines;
};

std::vector<Shipped> shippedFiles()
{
    std::vector<Shipped> files;
    for (const auto& entry : fs::directory_iterator(kTables)) {
        Shipped file;
        file.name = entry.path().filename().string();
        file.z = std::atoi(file.name.c_str());
        file.bytes = tables_test::readBytes(entry.path());
        std::size_t begin = 0;
        for (std::size_t end; (end = file.bytes.find("\r\n", begin)) != std::string::npos; begin = end + 2)
            file.lines.push_back(file.bytes.substr(begin, end - begin));
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(), [](const Shipped& a, const Shipped& b) { return a.z < b.z; });
    return files;
}

bool isLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

std::string decoded(std::string_view cp932)
{
    std::string utf8;
    core::appendCp932AsUtf8(cp932, utf8);
    return utf8;
}

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The text of one column of a line, decoded, without the spaces around it.
std::string field(const std::string& line, Column column)
{
    const tablegen::CellRange cells = tablegen::cellsOf(column);
    if (static_cast<int>(line.size()) <= cells.first)
        return {};
    return trimmed(decoded(line.substr(static_cast<std::size_t>(cells.first),
                                       static_cast<std::size_t>(cells.last - cells.first + 1))));
}

// The cell of the last character of a column's text, or -1.
int lastCellOf(const std::string& line, Column column)
{
    const tablegen::CellRange cells = tablegen::cellsOf(column);
    for (int i = std::min(cells.last, static_cast<int>(line.size()) - 1); i >= cells.first; --i)
        if (line[static_cast<std::size_t>(i)] != ' ')
            return i;
    return -1;
}

struct Row {
    std::string a;
    std::string mass;
    std::string abundance;
    int massEnd = -1;
};

struct Table {
    std::string name;
    std::string symbol;
    std::string z;
    std::string density;
    std::vector<Row> rows;
    std::string densityForm;      // the note under the density
    std::string densityCondition; // the line below it
    std::vector<std::string> sources; // the credits under mass, abundance and density
};

// Reads a table back the way a reader of the panel would: the isotope rows down to the
// first empty line, then the note.
Table parse(const Shipped& file)
{
    Table table;
    std::size_t i = 0;
    for (; i < file.lines.size() && !file.lines[i].empty(); ++i) {
        const std::string& line = file.lines[i];
        table.name += field(line, Column::Name);
        if (i == 0) {
            table.symbol = field(line, Column::Symbol);
            table.z = field(line, Column::AtomicNumber);
            table.density = field(line, Column::Density);
        }
        Row row{field(line, Column::MassNumber), field(line, Column::AtomicMass), field(line, Column::Abundance),
                lastCellOf(line, Column::AtomicMass)};
        if (!row.a.empty() || !row.mass.empty() || !row.abundance.empty())
            table.rows.push_back(row);
    }
    for (; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        if (field(line, Column::Name) == "密度") {
            table.densityForm = field(line, Column::Density);
            if (i + 1 < file.lines.size())
                table.densityCondition = field(file.lines[i + 1], Column::Density);
        }
        if (field(line, Column::Name) == "出典")
            table.sources = {field(line, Column::AtomicMass), field(line, Column::Abundance), field(line, Column::Density)};
    }
    return table;
}

// A decimal number written in a table or a source, times 10^12, exactly; nullopt for
// anything but digits with at most one point and at most 12 digits after it.
std::optional<std::int64_t> scaled(const std::string& text, int* fractionDigits = nullptr)
{
    std::int64_t value = 0;
    int fraction = -1;
    for (const char c : text) {
        if (c == '.' && fraction < 0) {
            fraction = 0;
        } else if (c >= '0' && c <= '9' && fraction < 12) {
            if (value > (INT64_MAX - 9) / 10)
                return std::nullopt;
            value = value * 10 + (c - '0');
            fraction += fraction >= 0 ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (text.empty() || text == ".")
        return std::nullopt;
    const int digits = std::max(fraction, 0);
    if (fractionDigits)
        *fractionDigits = digits;
    for (int k = digits; k < 12; ++k)
        value *= 10;
    return value;
}

std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// "99.9885(70)" as the value and the uncertainty in its last digits.
std::pair<std::string, std::string> splitUncertainty(const std::string& text)
{
    const auto open = text.find('(');
    if (open == std::string::npos || text.back() != ')')
        return {text, ""};
    return {text.substr(0, open), text.substr(open + 1, text.size() - open - 2)};
}

class ShippedTables : public testing::Test {
protected:
    static void SetUpTestSuite() { s_files = new std::vector<Shipped>(shippedFiles()); }
    static void TearDownTestSuite()
    {
        delete s_files;
        s_files = nullptr;
    }
    static const std::vector<Shipped>& files() { return *s_files; }

private:
    static inline std::vector<Shipped>* s_files = nullptr;
};

TEST_F(ShippedTables, AreExactlyTheEightyFourElementsWithANaturalComposition)
{
    std::vector<int> zs;
    for (const auto& file : files()) {
        EXPECT_TRUE(fs::is_regular_file(kTables / file.name)) << file.name << " is not a plain file";
        EXPECT_TRUE(core::isValidUtf8(file.name)) << "the name is stored in UTF-8";
        EXPECT_EQ(file.name.substr(0, file.name.find('-')), std::to_string(file.z)) << file.name;
        zs.push_back(file.z);
    }
    EXPECT_EQ(zs, naturalElements()) << "one file per element, and no other file";
    EXPECT_EQ(zs.size(), 84u);
}

TEST_F(ShippedTables, AreShiftJisWithCrLfAfterEveryLine)
{
    for (const auto& file : files()) {
        SCOPED_TRACE(file.name);
        EXPECT_TRUE(file.bytes.ends_with("\r\n"));
        for (std::size_t i = 0; i < file.bytes.size(); ++i) {
            if (file.bytes[i] == '\r') {
                EXPECT_EQ(file.bytes[i + 1], '\n') << "a lone CR at byte " << i;
            }
            if (file.bytes[i] == '\n') {
                EXPECT_TRUE(i > 0 && file.bytes[i - 1] == '\r') << "a lone LF at byte " << i;
            }
        }
        EXPECT_EQ(decoded(file.bytes).find("\xEF\xBF\xBD"), std::string::npos) << "bytes that are not CP932";
        EXPECT_FALSE(core::isValidUtf8(file.bytes)) << "the text is CP932, not UTF-8";
    }
}

TEST_F(ShippedTables, KeepEveryCharacterBetweenTheRulesOfOneColumn)
{
    const Column columns[] = {Column::Name,       Column::Symbol,    Column::AtomicNumber, Column::MassNumber,
                              Column::AtomicMass, Column::Abundance, Column::Density};
    for (const auto& file : files()) {
        EXPECT_LE(static_cast<int>(file.lines.size()), tablegen::visibleLines()) << file.name;
        for (std::size_t n = 0; n < file.lines.size(); ++n) {
            const std::string& line = file.lines[n];
            for (std::size_t i = 0; i < line.size();) {
                const int width = isLeadByte(static_cast<unsigned char>(line[i])) ? 2 : 1;
                if (line[i] != ' ') {
                    const int first = static_cast<int>(i);
                    const int last = first + width - 1;
                    const bool inside = std::any_of(std::begin(columns), std::end(columns), [&](Column c) {
                        const auto cells = tablegen::cellsOf(c);
                        return first >= cells.first && last <= cells.last;
                    });
                    EXPECT_TRUE(inside) << file.name << " line " << n + 1 << ": \"" << decoded(line.substr(i, width))
                                        << "\" in cells " << first << "-" << last << " touches a rule";
                }
                i += static_cast<std::size_t>(width);
            }
            EXPECT_FALSE(line.ends_with(' ')) << file.name << " line " << n + 1 << " ends in spaces";
        }
    }
}

TEST_F(ShippedTables, AbundancesOfEachElementAddUpToOneHundredPerCentWithinTheirRounding)
{
    for (const auto& file : files()) {
        std::int64_t sum = 0;
        std::int64_t rounding = 0;
        for (const auto& row : parse(file).rows) {
            int digits = 0;
            const auto value = scaled(splitUncertainty(row.abundance).first, &digits);
            ASSERT_TRUE(value) << file.name << ": \"" << row.abundance << "\"";
            sum += *value;
            rounding += pow10(12 - digits) / 2;
        }
        EXPECT_LE(std::abs(sum - 100 * pow10(12)), rounding)
            << file.name << ": the abundances add up to " << static_cast<double>(sum) / 1e12 << " %";
    }
}

TEST_F(ShippedTables, NamesSymbolsAndNumbersAreThoseOfTheElementList)
{
    REQUIRE_SOURCES();
    std::map<int, tablegen::ElementName> names;
    for (const auto& name : tablegen::readElementNames(kSources / tablegen::kNamesFile))
        names[name.z] = name;
    const auto compositions = tablegen::readSrd144(kSources / tablegen::kSrd144File);
    for (const auto& file : files()) {
        SCOPED_TRACE(file.name);
        const auto& element = names.at(file.z);
        EXPECT_TRUE(element.natural);
        EXPECT_EQ(file.name, std::to_string(file.z) + "-" + element.name);
        const Table table = parse(file);
        EXPECT_EQ(table.name, element.name) << "the name as the panel shows it, its lines joined";
        EXPECT_EQ(table.symbol, element.symbol);
        EXPECT_EQ(table.z, std::to_string(file.z));
        std::vector<std::string> expectedA;
        for (const auto& isotope : compositions.at(file.z))
            expectedA.push_back(std::to_string(isotope.a));
        std::vector<std::string> shownA;
        for (const auto& row : table.rows)
            shownA.push_back(row.a);
        EXPECT_EQ(shownA, expectedA);
        EXPECT_EQ(table.sources, (std::vector<std::string>{"AME2020", "IUPAC 2009", "GNU units"}));
    }
    std::set<std::string> shipped;
    for (const auto& file : files())
        shipped.insert(file.name);
    for (const char* name : {"1-水素", "26-鉄", "53-ヨウ素", "91-プロトアクチニウム"})
        EXPECT_EQ(shipped.count(name), 1u) << name;
}

TEST_F(ShippedTables, MassesAreThoseOfAme2020CorrectlyRoundedToAllDigitsThatFit)
{
    REQUIRE_SOURCES();
    const auto masses = tablegen::readAme2020(kSources / tablegen::kAme2020File);
    const int columnEnd = tablegen::cellsOf(Column::AtomicMass).last;
    for (const auto& file : files()) {
        for (const auto& row : parse(file).rows) {
            SCOPED_TRACE(file.name + " A = " + row.a);
            const auto& source = masses.at({file.z, std::stoi(row.a)});
            const bool marked = row.mass.ends_with('#');
            EXPECT_EQ(marked, source.estimated) << "estimated values and only they carry '#'";
            const std::string shown = marked ? row.mass.substr(0, row.mass.size() - 1) : row.mass;
            int shownDigits = 0;
            int sourceDigits = 0;
            const auto value = scaled(shown, &shownDigits);
            const auto exact = scaled(source.mass.toString(), &sourceDigits);
            ASSERT_TRUE(value && exact) << "\"" << row.mass << "\" against " << source.mass.toString();
            const std::int64_t half = pow10(12 - shownDigits) / 2;
            const std::int64_t error = std::abs(*value - *exact);
            EXPECT_LE(error, half) << "\"" << row.mass << "\" is not " << source.mass.toString() << " rounded";
            if (error == half && half > 0) {
                EXPECT_EQ((*value / (2 * half)) % 2, 0) << "a tie goes to the even digit";
            }
            EXPECT_TRUE(shownDigits == sourceDigits || row.massEnd == columnEnd)
                << "\"" << row.mass << "\" leaves out digits that would fit";
            const auto significant = shown.find_first_not_of("0.");
            const auto digits = std::count_if(shown.begin() + static_cast<std::ptrdiff_t>(significant), shown.end(),
                                              [](char c) { return c != '.'; });
            EXPECT_GE(digits, 8);
        }
    }
}

TEST_F(ShippedTables, AbundancesAreTheRepresentativeCompositionsInPerCent)
{
    REQUIRE_SOURCES();
    const auto compositions = tablegen::readSrd144(kSources / tablegen::kSrd144File);
    for (const auto& file : files()) {
        const Table table = parse(file);
        const auto& isotopes = compositions.at(file.z);
        ASSERT_EQ(table.rows.size(), isotopes.size()) << file.name;
        for (std::size_t i = 0; i < isotopes.size(); ++i) {
            SCOPED_TRACE(file.name + " A = " + table.rows[i].a);
            const auto [value, uncertainty] = splitUncertainty(table.rows[i].abundance);
            int shownDigits = 0;
            int sourceDigits = 0;
            const auto percent = scaled(value, &shownDigits);
            const auto fraction = scaled(isotopes[i].fraction.toString(), &sourceDigits);
            ASSERT_TRUE(percent && fraction) << table.rows[i].abundance;
            EXPECT_EQ(*percent, *fraction * 100) << table.rows[i].abundance << " % against "
                                                 << isotopes[i].fraction.toString();
            ASSERT_EQ(uncertainty.empty(), isotopes[i].uncertainty.empty()) << table.rows[i].abundance;
            if (!uncertainty.empty()) {
                // Both in units of 10^-14 (10^-12 per cent).
                EXPECT_EQ(std::stoll(uncertainty) * pow10(12 - shownDigits),
                          std::stoll(isotopes[i].uncertainty) * pow10(14 - sourceDigits))
                    << table.rows[i].abundance << " against " << isotopes[i].fraction.toString() << "("
                    << isotopes[i].uncertainty << ")";
            }
        }
    }
}

TEST_F(ShippedTables, DensitiesAreThoseOfGnuUnitsForTheFormTheNoteNames)
{
    ASSERT_TRUE(fs::is_regular_file(kUnits)) << kUnits << " is missing: tools/setup.sh installs the units package";
    const auto densities = tablegen::readDensities(kUnits);
    // The allotropes the tables give: the common form at room temperature.
    const std::map<int, std::pair<std::string, std::string>> allotropes = {
        {6, {"carbon_graphite_density", "黒鉛"}},      {15, {"phosphorus_white_density", "白リン"}},
        {16, {"sulfur_alpha_density", "斜方硫黄"}},    {33, {"arsenicdensity", "灰色ヒ素"}},
        {34, {"selenium_gray_density", "灰色セレン"}}, {50, {"tin_beta_density", "白色スズ"}},
    };
    for (const auto& file : files()) {
        SCOPED_TRACE(file.name);
        const Table table = parse(file);
        const auto allotrope = allotropes.find(file.z);
        const std::string entryName = allotrope != allotropes.end()
            ? allotrope->second.first
            : std::string(tablegen::choiceFor(file.z).densityName);
        const auto& entry = densities.at(entryName);
        const auto shown = scaled(table.density);
        const auto source = scaled(entry.value.toString());
        ASSERT_TRUE(shown && source) << table.density;
        // GNU units gives gases in g/l, the tables in g/cm^3.
        EXPECT_EQ(*shown * (entry.gramsPerLitre ? 1000 : 1), *source) << table.density << " against " << entryName;
        const std::string form = entry.gramsPerLitre                       ? "気体, 0℃"
            : entry.phase == tablegen::Phase::Liquid                       ? "液体"
            : allotrope != allotropes.end()                                ? allotrope->second.second
                                                                           : "固体";
        EXPECT_EQ(table.densityForm, form);
        EXPECT_EQ(table.densityCondition, entry.gramsPerLitre ? "101.325 kPa" : "室温付近");
    }
    EXPECT_EQ(parse(files().front()).density, "0.00008988") << "hydrogen at 0 °C and 101.325 kPa";
}

// Runs the generator as a person would and returns its exit status.
int runTablegen(const std::vector<std::string>& args, const fs::path& output)
{
    std::vector<std::string> argv = {VALMOREN_TABLEGEN};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (auto& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(ShippedTables, AreWhatTheGeneratorWritesFromTheSources)
{
    REQUIRE_SOURCES();
    tables_test::Scratch scratch;
    const fs::path out = scratch.path() / "Valmoren";
    ASSERT_EQ(runTablegen({kSources.string(), kUnits.string(), out.string()}, scratch.path() / "log"), 0)
        << tables_test::readBytes(scratch.path() / "log");
    std::set<std::string> generated;
    for (const auto& entry : fs::directory_iterator(out))
        generated.insert(entry.path().filename().string());
    std::set<std::string> shipped;
    for (const auto& file : files()) {
        shipped.insert(file.name);
        EXPECT_EQ(tables_test::readBytes(out / file.name), file.bytes)
            << file.name << " differs from what the generator writes now: run tools/tablegen again";
    }
    EXPECT_EQ(generated, shipped);
}

TEST(Tablegen, ExplainsItsUseAndNamesWhatItCannotRead)
{
    tables_test::Scratch scratch;
    const fs::path log = scratch.path() / "log";
    EXPECT_EQ(runTablegen({}, log), 2);
    EXPECT_NE(tables_test::readBytes(log).find("usage: tablegen"), std::string::npos);
    const fs::path missing = scratch.path() / "no-sources";
    EXPECT_EQ(runTablegen({missing.string(), kUnits.string(), (scratch.path() / "out").string()}, log), 1);
    EXPECT_NE(tables_test::readBytes(log).find("cannot read " + missing.string()), std::string::npos)
        << tables_test::readBytes(log);
    EXPECT_FALSE(fs::exists(scratch.path() / "out")) << "nothing is written when a source is missing";
}

} // namespace
