// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// クリア on folders of 84 to 100,000 files through the real window (offscreen): the Click
// of Command3 until the window has painted all it changes, against listFiles alone on the
// same folder; the same after a file of the folder was renamed, so that the list is made
// anew; and the memory the window takes for each file it lists.
#include "Folders.h"
#include "Window.h"

#include "core/DataFolder.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const bench::ManyFiles& folderOf(int count)
{
    static std::map<int, std::unique_ptr<bench::ManyFiles>> made;
    auto& folder = made[count];
    if (!folder)
        folder = std::make_unique<bench::ManyFiles>(count, std::vector<std::string>{bench::typicalTable()});
    return *folder;
}

std::size_t residentKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoul(line.substr(6));
    }
    return 0;
}

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_paints = 0;
};

ui::FileList& fileList(const ui::Form1& form)
{
    return *form.findChild<ui::FileList*>(QStringLiteral("File1"));
}

// Form1 shown offscreen in a working directory with a data folder.
class ListedWindow {
public:
    explicit ListedWindow(const std::filesystem::path& workingDir)
        : m_workingDir(workingDir)
        , m_form(std::make_unique<ui::Form1>(m_application))
    {
        m_form->load();
        m_form->show();
        QApplication::processEvents();
        m_clear = m_form->findChild<QPushButton*>(QStringLiteral("Command3"));
        if (!m_clear)
            throw std::runtime_error("no Command3");
        m_paints = std::make_unique<PaintCounter>(*fileList(*m_form).viewport());
    }

    // Clicks クリア and returns once the window has painted everything it changes. A list
    // made anew paints twice: at once, and its rows once it has laid them out (on a
    // timer); so the events are handled until a few rounds in a row paint nothing more
    // in File1.
    void clear()
    {
        m_clear->click();
        QElapsedTimer waited;
        waited.start();
        int seen = m_paints->paints();
        for (int quiet = 0; quiet < 3;) {
            QApplication::processEvents();
            if (m_paints->paints() != seen) {
                seen = m_paints->paints();
                quiet = 0;
            } else {
                ++quiet;
            }
            if (waited.elapsed() > 60000)
                throw std::runtime_error("File1 did not settle after クリア");
        }
    }

    ui::Form1& form() { return *m_form; }

private:
    fixture::WorkingDirectory m_workingDir;
    bench::NoEnd m_application;
    std::unique_ptr<ui::Form1> m_form;
    QPushButton* m_clear = nullptr;
    std::unique_ptr<PaintCounter> m_paints;
};

void BM_ListFiles(benchmark::State& state)
{
    const core::DataFolder data(folderOf(static_cast<int>(state.range(0))).folder());
    for (auto _ : state) {
        auto entries = data.listFiles();
        benchmark::DoNotOptimize(entries.data());
    }
}

void BM_Clear(benchmark::State& state)
{
    ListedWindow window(folderOf(static_cast<int>(state.range(0))).workingDir());
    window.clear();
    for (auto _ : state)
        window.clear();
}

// クリア after one name in the folder has changed (renamed back and forth between two
// names, while the clock is stopped), so that every row is made and painted anew.
void BM_ClearAfterAChange(benchmark::State& state)
{
    const bench::ManyFiles& folder = folderOf(static_cast<int>(state.range(0)));
    ListedWindow window(folder.workingDir());
    const std::filesystem::path first = std::filesystem::path(folder.folder()) / "1-ヘリウム";
    const std::filesystem::path renamed = std::filesystem::path(folder.folder()) / "1-ヘリウムx";
    window.clear();
    bool away = false;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::rename(away ? renamed : first, away ? first : renamed);
        away = !away;
        state.ResumeTiming();
        window.clear();
    }
    if (away)
        std::filesystem::rename(renamed, first);
}

// The memory File1 takes for each file it lists: the window on 84 files, then on 100,000;
// the heap in use (malloc's count) and the resident size. Run on its own in a fresh
// process, so that no memory freed by an earlier benchmark is used again.
void BM_MemoryPerFile(benchmark::State& state)
{
    const bench::ManyFiles& small = folderOf(84);
    const bench::ManyFiles& large = folderOf(100000);
    ListedWindow window(small.workingDir());
    window.clear();
    const auto heap = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const std::size_t heapBefore = heap();
    const std::size_t residentBefore = residentKib();
    for (auto _ : state) {
        fileList(window.form()).setFolder(large.folder());
        QApplication::processEvents();
    }
    const double files = large.count() - small.count();
    state.counters["heap_KiB_per_file"] =
        (static_cast<double>(heap()) - static_cast<double>(heapBefore)) / 1024.0 / files;
    state.counters["resident_KiB_per_file"] =
        (static_cast<double>(residentKib()) - static_cast<double>(residentBefore)) / files;
}

} // namespace

// Repeated, so that run.sh can interleave them (--benchmark_enable_random_interleaving)
// and compare medians: a busy moment then slows both alike.
BENCHMARK(BM_ListFiles)->Arg(84)->Arg(1000)->Arg(10000)->Arg(100000)->Repetitions(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clear)->Arg(84)->Arg(1000)->Arg(10000)->Arg(100000)->Repetitions(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearAfterAChange)->Arg(84)->Arg(100000)->Repetitions(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPerFile)->Iterations(1)->Unit(benchmark::kMillisecond);
