// Times a search that finds nothing, so every folder's block and name are scanned, over the file
// benchmark's file of 100,000 contacts in 200 folders ($QUORVIN_BENCH_FILE), read as the program
// reads it: the blocks stay in the file and are fetched folder by folder.
//   search_bench [benchmark flags]
#include "core/search/FolderFinder.h"
#include "core/search/RawScan.h"
#include "core/storage/ContactFile.h"
#include "core/system/AllocatorPolicy.h"

#include <QCoreApplication>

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

void BM_FindFolderFromEveryFolder(benchmark::State& state) {
    FolderTree tree;
    readTree(tree);
    const FolderFinder finder(tree, SearchText::fromTyped(kAbsentName));
    for (auto _ : state) {
        if (finder.findFrom(nullptr))
            state.SkipWithError("the absent name was found");
    }
}

// The scan alone over one block held in memory, per version.
void scanBlock(benchmark::State& state, qsizetype (*scan)(const SearchText&, const char*, qsizetype)) {
    FolderTree tree;
    readTree(tree);
    const QByteArray block = tree.first()->child(0)->readContacts().value_or(QByteArray());
    const SearchText text = SearchText::fromTyped(kAbsentName);
    for (auto _ : state)
        benchmark::DoNotOptimize(scan(text, block.constData(), block.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * block.size());
}

// One iteration per repetition: the script takes the best repetition, as it does for grep.
BENCHMARK(BM_FindFolderFromEveryFolder)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK_CAPTURE(scanBlock, portable, &RawScan::findPortable)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(scanBlock, sse2, &RawScan::findSse2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(scanBlock, avx2, &RawScan::findAvx2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    AllocatorPolicy::keepFreedMemoryForReuse(); // as the program does
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
