// tablegen: writes the isotope tables of the data folder from the published sources.
#include "tools/tablegen/Error.h"
#include "tools/tablegen/Generator.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: tablegen <data-sources folder> <units definitions file> <output folder>\n";
        return 2;
    }
    try {
        const auto tables = tablegen::buildTables(argv[1], argv[2]);
        const auto written = tablegen::writeTables(tables, argv[3]);
        std::cout << "tablegen: wrote " << written.size() << " tables to " << argv[3] << "\n";
    } catch (const tablegen::Error& error) {
        std::cerr << "tablegen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
