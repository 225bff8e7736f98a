// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/tablegen/XrayDb.h"

#include "tools/tablegen/Error.h"

#include <sqlite3.h>

#include <array>
#include <charconv>
#include <memory>
#include <system_error>

namespace tablegen {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// The database holds binary doubles; the shortest decimal that reads back as the same
// double is the value its makers wrote (0.0000899, not 8.99000000000000e-05).
Decimal decimalOf(double value)
{
    std::array<char, 64> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc())
        throw Error("a density too long to write out");
    return Decimal::parse(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

} // namespace

std::map<std::string, ElementDensity> readXrayDbDensities(const std::filesystem::path& file)
{
    const auto fail = [&](const std::string& what) { throw Error(file.string() + ": " + what); };
    if (!std::filesystem::is_regular_file(file))
        fail("no such file");
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, CloseDatabase> db(opened);
    if (status != SQLITE_OK)
        fail(db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(status));
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db.get(), "SELECT element, density FROM elements ORDER BY atomic_number", -1, &prepared,
                           nullptr)
        != SQLITE_OK)
        fail(sqlite3_errmsg(db.get()));
    const std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(prepared);
    std::map<std::string, ElementDensity> densities;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* symbol = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        if (!symbol)
            fail("an element without a symbol");
        switch (sqlite3_column_type(statement.get(), 1)) {
        case SQLITE_NULL:
            continue;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            break;
        default:
            fail(std::string(symbol) + ": the density is not a number");
        }
        const double value = sqlite3_column_double(statement.get(), 1);
        if (!(value > 0))
            fail(std::string(symbol) + ": the density is not a positive number");
        densities[symbol] = ElementDensity{decimalOf(value), {}};
    }
    if (step != SQLITE_DONE)
        fail(sqlite3_errmsg(db.get()));
    if (densities.empty())
        fail("no element densities found");
    return densities;
}

} // namespace tablegen
