// Times the vCard import over a file of 20,000 generated contacts: reading every card and turning
// it into a contact packed at the end of a folder's block, as the import does before saving.
//   vcard_bench generate FILE       write the vCard file
//   QUORVIN_BENCH_VCF=FILE vcard_bench
#include "BenchContacts.h"

#include "core/vcard/VCardExport.h"
#include "core/vcard/VCardImport.h"
#include "core/vcard/VCardReader.h"
#include "core/vcard/VCardToContact.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kContacts = 20000;

QByteArray benchData() {
    QString error;
    return VCardImport::readFile(QString::fromLocal8Bit(std::getenv("QUORVIN_BENCH_VCF")), &error);
}

void BM_ImportVCards(benchmark::State& state) {
    const QByteArray data = benchData();
    if (data.isEmpty()) {
        state.SkipWithError("set QUORVIN_BENCH_VCF to a file vcard_bench generate wrote");
        return;
    }
    int cards = 0;
    for (auto _ : state) {
        QByteArray block;
        cards = VCardImport::appendCards(data, 46000, block).imported;
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["contacts"] = cards;
    state.counters["contacts_per_second"] = benchmark::Counter(cards, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ImportVCards)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The same file split into its costs: reading the cards alone, and reading and mapping them.
void BM_ReadCards(benchmark::State& state) {
    const QByteArray data = benchData();
    for (auto _ : state) {
        VCardReader reader(data);
        VCardCard card;
        int cards = 0;
        while (reader.next(card))
            ++cards;
        benchmark::DoNotOptimize(cards);
    }
}
BENCHMARK(BM_ReadCards)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_ReadAndMapCards(benchmark::State& state) {
    const QByteArray data = benchData();
    for (auto _ : state) {
        VCardReader reader(data);
        VCardCard card;
        while (reader.next(card))
            benchmark::DoNotOptimize(VCardToContact::convert(card, 46000).record.image());
    }
}
BENCHMARK(BM_ReadAndMapCards)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int generate(const char* path) {
    BenchContacts contacts;
    QByteArray out;
    for (int i = 0; i < kContacts; ++i)
        VCardExport::appendContact(out, contacts.contact(i), QStringLiteral("Friends"));
    return VCardExport::writeFile(QString::fromLocal8Bit(path), out).isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "generate") == 0)
        return generate(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
