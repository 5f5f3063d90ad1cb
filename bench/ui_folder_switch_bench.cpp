// A folder switch at 20,000 realistic contacts, the way the main window does it: the navigator's
// focus moves, the folder's block is unpacked into the contact list, sorted by name, shown and its
// first selected row focused; leaving packs the list back into the block. Also one page of
// scrolling through the list. Runs on the offscreen platform unless told otherwise. As a user
// leaves them, two neighbouring contacts of the folder are selected.
#include "BenchListWindow.h"

#include "core/system/AllocatorPolicy.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kContacts = 20000;

using Switcher = BenchListWindow;

// Made at first use and gone before the application object.
std::unique_ptr<Switcher> shared;

Switcher& switcher() {
    if (!shared)
        shared =
            std::make_unique<Switcher>(kContacts, [](int i) { return i == kContacts / 3 || i == kContacts / 3 + 1; });
    return *shared;
}

void BM_FocusLargeFolder(benchmark::State& state) {
    Switcher& s = switcher();
    for (auto _ : state) {
        s.focus_(s.large);
        state.PauseTiming();
        s.focus_(s.small);
        state.ResumeTiming();
    }
}

void BM_LeaveLargeFolder(benchmark::State& state) {
    Switcher& s = switcher();
    for (auto _ : state) {
        state.PauseTiming();
        s.focus_(s.large);
        state.ResumeTiming();
        s.focus_(s.small);
    }
}

void BM_ScrollOnePage(benchmark::State& state) {
    Switcher& s = switcher();
    s.focus_(s.large);
    QScrollBar* bar = s.list().verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        s.list().viewport()->repaint();
    }
    s.focus_(s.small);
}

BENCHMARK(BM_FocusLargeFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_LeaveLargeFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    AllocatorPolicy::keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    return 0;
}
