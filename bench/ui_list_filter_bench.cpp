// The contact list over a folder of 100,000 realistic contacts, the way the main window shows it:
// focusing the folder (read, sort by name, show, focus the first selected row) again and for the
// first time (as when the file was opened before the folder was laid out ahead), indexing its texts
// for the filter box once, and the filter box's keystrokes, each timed as a whole frame: matching,
// showing the rows that match, focusing the first of them and painting the list. Runs on the
// offscreen platform unless told otherwise.
#include "BenchListWindow.h"

#include "core/search/ContactFilterIndex.h"
#include "core/system/AllocatorPolicy.h"
#include "ui/contacts/ContactListModel.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kContacts = 100000;

using Window = BenchListWindow;

std::unique_ptr<Window> shared;

Window& window() {
    if (!shared)
        shared = std::make_unique<Window>(kContacts, [](int i) { return i == kContacts / 3; });
    return *shared;
}

void BM_FocusFolder100k(benchmark::State& state) {
    Window& w = window();
    w.type({});
    for (auto _ : state) {
        w.focus_(w.large);
        state.PauseTiming();
        w.focus_(w.small);
        state.ResumeTiming();
    }
}

// The first look at the folder, before anything of it was laid out or kept: its block is set anew
// (a new version) each time.
void BM_FocusFolder100kFirstTime(benchmark::State& state) {
    Window& w = window();
    w.type({});
    const QByteArray block = *w.large->viewContacts();
    for (auto _ : state) {
        state.PauseTiming();
        w.large->setContacts(block);
        state.ResumeTiming();
        w.focus_(w.large);
        state.PauseTiming();
        w.focus_(w.small);
        state.ResumeTiming();
    }
}

void BM_IndexFolder100k(benchmark::State& state) {
    Window& w = window();
    const std::optional<QByteArray> block = w.large->viewContacts();
    quint64 version = 1ull << 60;
    for (auto _ : state)
        benchmark::DoNotOptimize(ContactFilterIndex::ofBlock(*block, ++version));
}

// One keystroke of a name typed letter by letter, then erased, in the folder shown.
void BM_FilterKeystroke100k(benchmark::State& state) {
    Window& w = window();
    w.focus_(w.large);
    ContactFilterIndex::of(*w.large); // the index made when the box is first used
    const QString typed = QStringLiteral("maria s");
    int step = 0;
    int shown = 0;
    for (auto _ : state) {
        const int at = step % (2 * typed.size());
        const int length = at < typed.size() ? at + 1 : 2 * typed.size() - at - 1;
        w.type(typed.left(length));
        shown += w.list().contacts()->contactCount();
        ++step;
    }
    state.counters["rows_shown"] = static_cast<double>(shown) / static_cast<double>(step);
    w.type({});
    w.focus_(w.small);
}

BENCHMARK(BM_FocusFolder100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_FocusFolder100kFirstTime)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_IndexFolder100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FilterKeystroke100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(28);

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
