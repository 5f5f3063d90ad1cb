// Importing a CSV file into one folder. "import_bench generate FILE LINES" writes a file of LINES lines
// (a header and LINES - 1 contacts) with the fifteen columns the import can take; the benchmark imports
// the file named by QUORVIN_BENCH_CSV into an empty folder, every column with its target.
#include "core/document/ContactDocument.h"
#include "core/import/CsvImport.h"
#include "core/system/AllocatorPolicy.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const QList<int> kAllTargets = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

int generate(const char* path, int lines) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("Name,Nickname,Description,E-mail,Web,Street 1,Street 2,Street 3,City,State,Zip,Country,Phone,Fax,"
               "Mobile\r\n");
    for (int i = 1; i < lines; ++i) {
        const QByteArray n = QByteArray::number(i);
        file.write("\"Ellis-Hart, Margaret " + n + "\",Maggie" + n + ",Colleague from the " + n + "th floor,margaret." +
                   n + "@example.org,https://example.org/~m" + n + "," + n +
                   " High Street,Flat 2,,Oxford,Oxfordshire,OX1 " + n + ",United Kingdom,+44 1865 " + n +
                   ",+44 1865 9" + n + ",+44 7700 " + n + "\r\n");
    }
    return file.error() == QFileDevice::NoError ? 0 : 1;
}

void BM_ImportIntoFolder(benchmark::State& state) {
    const char* csv = std::getenv("QUORVIN_BENCH_CSV");
    if (!csv) {
        state.SkipWithError("QUORVIN_BENCH_CSV names no file");
        return;
    }
    const QString path = QString::fromLocal8Bit(csv);
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<ContactDocument>();
        document->newFile();
        Folder& folder = *document->tree().next(document->tree().first());
        state.ResumeTiming();
        const CsvImport::Result result = CsvImport::importFile(*document, folder, path, kAllTargets, 46373);
        state.PauseTiming(); // freeing the folder is no part of the import
        document.reset();
        state.ResumeTiming();
        if (!result.ok()) {
            state.SkipWithError(qPrintable(result.error));
            return;
        }
        state.SetItemsProcessed(state.items_processed() + result.imported);
    }
}
BENCHMARK(BM_ImportIntoFolder)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "generate") == 0)
        return generate(argv[2], std::atoi(argv[3]));
    AllocatorPolicy::keepFreedMemoryForReuse(); // as the program does
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
