// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A click through the real window (offscreen): on a file of a million lines against
// reading the same file with DataFile in the same run, with the memory the click takes
// beyond what was in use before it; and on a typical table of 12 lines.
#include "Window.h"

#include "ReadLines.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

constexpr std::size_t kMillionLines = 1 << 20; // 64-byte lines: 64 MiB

// Peak resident memory since the last reset, and the current, in bytes (Linux).
std::size_t statusKib(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stoul(line.substr(key.size()));
    }
    return 0;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

const std::string& millionLines()
{
    static const std::string bytes = bench::tableText(kMillionLines * 64);
    return bytes;
}

void BM_ReadMillionLines(benchmark::State& state)
{
    bench::ScratchDir dir;
    const std::string path = dir.write("1-table", millionLines()).string();
    for (auto _ : state)
        bench::readEveryLine(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * millionLines().size()));
}

// `lines` lines of the table layout: the same bytes per line at any size.
void clickOnFile(benchmark::State& state, const std::string& bytes)
{
    bench::Window window(bytes);
    // The window's first showing of the file fills the glyph caches: measured on its own.
    std::size_t before = statusKib("VmRSS");
    resetPeak();
    window.click();
    window.settle();
    const std::size_t firstPeak = statusKib("VmHWM");
    state.counters["first_growth_MiB"] = static_cast<double>(firstPeak > before ? firstPeak - before : 0) / 1024.0;
    std::size_t worstGrowthKib = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before = statusKib("VmRSS");
        resetPeak();
        state.ResumeTiming();
        window.click();
        window.settle();
        state.PauseTiming();
        const std::size_t peak = statusKib("VmHWM");
        worstGrowthKib = std::max(worstGrowthKib, peak > before ? peak - before : 0);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["peak_growth_MiB"] = static_cast<double>(worstGrowthKib) / 1024.0;
}

void BM_ClickMillionLines(benchmark::State& state)
{
    clickOnFile(state, millionLines());
}

// Four times the lines: the memory a click takes must not grow with the file.
void BM_ClickFourMillionLines(benchmark::State& state)
{
    static const std::string bytes = bench::tableText(4 * kMillionLines * 64);
    clickOnFile(state, bytes);
}

void BM_ClickTypicalTable(benchmark::State& state)
{
    static const std::string bytes = bench::typicalTable();
    bench::Window window(bytes);
    for (auto _ : state) {
        window.click();
        window.settle();
    }
}

} // namespace

BENCHMARK(BM_ReadMillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickMillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickFourMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClickTypicalTable)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    bench::useOffscreenPlatform();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
