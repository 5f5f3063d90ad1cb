// Times a search that finds nothing, so every folder's block and name are scanned, over the file
// benchmark's file of 100,000 contacts in 200 folders ($QUORVIN_BENCH_FILE), a third of them with
// names outside ASCII, read as the program reads it: the blocks stay in the file and are fetched
// folder by folder. The first search folds every block's texts, unless the window folded them
// after opening the file; later ones scan what was kept.
//   search_bench [benchmark flags]
#include "core/document/ContactDocument.h"
#include "core/search/FolderFinder.h"
#include "core/search/FolderSearchIndex.h"
#include "core/storage/ContactFile.h"
#include "core/system/AllocatorPolicy.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A name that is in no contact: its first and last letters are common in the file.
const QString kAbsentName = QStringLiteral("Kowalski");

QString benchFile() {
    return QString::fromLocal8Bit(std::getenv("QUORVIN_BENCH_FILE"));
}

void readTree(FolderTree& tree) {
    if (!ContactFile::read(benchFile(), tree, {}).ok()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(benchFile()));
        std::exit(1);
    }
}

// The first search of the file: every block read and its texts folded.
void BM_FirstSearch(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FolderTree tree; // a fresh read gives every block a version no search has seen
        readTree(tree);
        const FolderFinder finder(tree, SearchText::fromTyped(kAbsentName));
        state.ResumeTiming();
        if (finder.findFrom(nullptr))
            state.SkipWithError("the absent name was found");
    }
}

// The user's first search in the window: the file was opened a moment before, and its blocks were
// folded on a thread of their own meanwhile (the wait stands for the user typing the text).
void BM_FirstSearchAfterOpen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ContactDocument document;
        document.setWarmsSearchAfterOpen(true);
        if (!document.open(benchFile(), {}).ok()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(benchFile()));
            std::exit(1);
        }
        QElapsedTimer folding;
        folding.start();
        document.waitForSearchWarmup();
        state.counters["folded_after_open_ms"] = static_cast<double>(folding.elapsed());
        const FolderFinder finder(document.tree(), SearchText::fromTyped(kAbsentName));
        state.ResumeTiming();
        if (finder.findFrom(nullptr))
            state.SkipWithError("the absent name was found");
    }
}

// A search after the first, as the user searches again: the folded texts are kept.
void BM_FindFolderFromEveryFolder(benchmark::State& state) {
    FolderTree tree;
    readTree(tree);
    const FolderFinder finder(tree, SearchText::fromTyped(kAbsentName));
    finder.findFrom(nullptr);
    for (auto _ : state) {
        if (finder.findFrom(nullptr))
            state.SkipWithError("the absent name was found");
    }
}

// Folding one block held in memory.
void BM_FoldBlock(benchmark::State& state) {
    FolderTree tree;
    readTree(tree);
    const QByteArray block = tree.first()->child(0)->readContacts().value_or(QByteArray());
    for (auto _ : state)
        benchmark::DoNotOptimize(FolderSearchIndex::ofBlock(block));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * block.size());
}

// One iteration per repetition: the script takes the best repetition, as it does for grep.
BENCHMARK(BM_FirstSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_FirstSearchAfterOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_FindFolderFromEveryFolder)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_FoldBlock)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    AllocatorPolicy::keepFreedMemoryForReuse(); // as the program does
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
