// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tablegen: writes the isotope tables of the data folder from the published sources.
#include "tools/cp932/Cp932.h"
#include "tools/tablegen/Error.h"
#include "tools/tablegen/Generator.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: tablegen <sources folder> <output folder>\n";
        return 2;
    }
    try {
        const auto tables = tablegen::buildTables(argv[1]);
        const auto written = tablegen::writeTables(tables, argv[2]);
        std::cout << "tablegen: wrote " << written.size() << " tables to " << argv[2] << "\n";
    } catch (const tablegen::Error& error) {
        std::cerr << "tablegen: " << error.what() << "\n";
        return 1;
    } catch (const cp932::Error& error) {
        std::cerr << "tablegen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
