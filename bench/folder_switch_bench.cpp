// The core's share of a folder switch at 20,000 realistic contacts: unpacking a folder's block and
// sorting its rows by name, and packing them back into the memory of the block before, as the
// contact list does. ui_folder_switch_bench times the whole switch through the contact list.
#include "BenchContacts.h"

#include "core/contacts/ContactListColumns.h"
#include "core/contacts/ContactListOrder.h"
#include "core/system/AllocatorPolicy.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kContacts = 20000;

QByteArray folderBlock() {
    BenchContacts generate;
    QByteArray block;
    for (int i = 0; i < kContacts; ++i)
        FolderContactBlock::append(block, generate.contact(i));
    return block;
}

void BM_UnpackAndSort(benchmark::State& state) {
    const QByteArray block = folderBlock();
    for (auto _ : state) {
        // The list reads its contacts where they lie in the block.
        const FolderContactBlock::Pieces pieces = FolderContactBlock::piecesOf(block);
        std::vector<const char*> rows;
        for (int i = 0; i < pieces.count(); ++i)
            rows.push_back(block.constData() + pieces.starts[i]);
        const std::vector<int> order =
            ContactListOrder::sortedOrder(rows, {ContactListColumns::kName, Qt::AscendingOrder});
        benchmark::DoNotOptimize(order.data());
    }
}

void BM_Pack(benchmark::State& state) {
    QByteArray block = folderBlock();
    const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpack(block);
    for (auto _ : state) {
        block.truncate(0);
        for (const ContactRecord& contact : unpacked.contacts)
            FolderContactBlock::append(block, contact);
        benchmark::DoNotOptimize(block.data());
    }
}

BENCHMARK(BM_UnpackAndSort)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Pack)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    AllocatorPolicy::keepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
