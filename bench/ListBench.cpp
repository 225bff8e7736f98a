// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Listing the data folder: DataFolder::listFiles, natural sorting included, against a
// plain readdir-and-stat loop over the same folder of 10,000 files.
#include "Generate.h"

#include "core/DataFolder.h"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFileCount = 10000;

struct Folder {
    bench::ScratchDir dir;
    std::string path;

    Folder()
    {
        static const char* const names[] = {"水素",   "ヘリウム", "リチウム", "ベリリウム",
                                            "ホウ素", "炭素",     "窒素",     "酸素"};
        path = (dir.path() / "Valmoren").string();
        for (int k = 0; k < kFileCount; ++k) {
            // Files of the named kind, with numbers up to five digits, created in no order.
            const int z = (k * 7919) % kFileCount + 1;
            dir.write("Valmoren/" + std::to_string(z) + "-" + names[z % 8], "1\r\n");
        }
    }
};

const Folder& folder()
{
    static const Folder made;
    return made;
}

void BM_ListFiles(benchmark::State& state)
{
    const core::DataFolder data(folder().path);
    for (auto _ : state) {
        auto entries = data.listFiles();
        benchmark::DoNotOptimize(entries.data());
        if (entries.size() != kFileCount)
            state.SkipWithError("wrong count");
    }
}

void BM_ReaddirStat(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string> names;
        DIR* dir = opendir(folder().path.c_str());
        while (const dirent* entry = readdir(dir)) {
            struct stat info = {};
            if (entry->d_name[0] != '.' && fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
                names.emplace_back(entry->d_name);
        }
        closedir(dir);
        benchmark::DoNotOptimize(names.data());
        if (names.size() != kFileCount)
            state.SkipWithError("wrong count");
    }
}

} // namespace

BENCHMARK(BM_ListFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaddirStat)->Unit(benchmark::kMillisecond);
