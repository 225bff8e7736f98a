// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Data folders of many files for the listing, start-up and pointer benchmarks: a working
// directory holding "Valmoren" with `count` files named as the shipped ones are
// ("7-窒素"), made in no particular order. File z holds tables[z % tables.size()]; every
// file is a hard link to one of those, so that 100,000 files take no room.
#pragma once

#include "Generate.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

class ManyFiles {
public:
    ManyFiles(int count, const std::vector<std::string>& tables)
        : m_count(count)
    {
        static const char* const names[] = {"水素",   "ヘリウム", "リチウム", "ベリリウム",
                                            "ホウ素", "炭素",     "窒素",     "酸素"};
        // Copies of each table, each with fewer links than a file system allows (ext4: 65,000).
        constexpr int kLinksPerCopy = 50000;
        std::vector<std::filesystem::path> originals;
        for (int copy = 0; copy * kLinksPerCopy < count; ++copy) {
            for (std::size_t k = 0; k < tables.size(); ++k)
                originals.push_back(m_dir.write("table-" + std::to_string(copy) + "-" + std::to_string(k), tables[k]));
        }
        const auto folder = m_dir.path() / "Valmoren";
        std::filesystem::create_directories(folder);
        for (int k = 0; k < count; ++k) {
            // 7919 is prime and so runs through every number below count in a scattered order.
            const int z = static_cast<int>((static_cast<long long>(k) * 7919) % count) + 1;
            const std::size_t original = static_cast<std::size_t>(k / kLinksPerCopy) * tables.size()
                                         + static_cast<std::size_t>(z) % tables.size();
            std::filesystem::create_hard_link(originals[original], folder / (std::to_string(z) + "-" + names[z % 8]));
        }
    }

    int count() const { return m_count; }
    // The working directory to start the program in.
    const std::filesystem::path& workingDir() const { return m_dir.path(); }
    std::string folder() const { return (m_dir.path() / "Valmoren").string(); }

private:
    ScratchDir m_dir;
    int m_count = 0;
};

} // namespace bench
