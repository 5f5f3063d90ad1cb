// Measures the contact file at 100,000 contacts in 200 folders: opening (every block read into
// memory) beside reading the file as cat does in the same process, reading and unpacking every folder,
// packing every folder, the safe write, and opening the file protected by a password. Modes:
//   file_bench generate FILE        write the generated file
//   file_bench peak-read FILE       read and unpack everything once, print "peak-rss-bytes N"
//   file_bench [benchmark flags]    the timed benchmarks on $QUORVIN_BENCH_FILE
#include "BenchContacts.h"

#include "core/storage/ContactFile.h"
#include "core/system/AllocatorPolicy.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <vector>

namespace {

QString benchFile() {
    return QString::fromLocal8Bit(std::getenv("QUORVIN_BENCH_FILE"));
}

void readAndUnpack(const QString& path, benchmark::State* state = nullptr) {
    FolderTree tree;
    const ContactFile::ReadResult result = ContactFile::read(path, tree, {});
    if (!result.ok()) {
        std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(path), ContactFile::statusName(result.status));
        std::exit(1);
    }
    size_t contacts = 0;
    for (Folder* f = tree.first(); f; f = tree.next(f)) {
        const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(*f);
        contacts += unpacked.contacts.size();
        benchmark::DoNotOptimize(unpacked.contacts.data());
    }
    if (state)
        state->counters["contacts"] = static_cast<double>(contacts);
}

// Opening: every block read into memory, as the program does at open.
void BM_Open(benchmark::State& state) {
    for (auto _ : state) {
        FolderTree tree;
        if (!ContactFile::read(benchFile(), tree, {}).ok())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(tree.first());
    }
}

// What cat does, in this process: the file read through one small buffer.
void BM_CatInProcess(benchmark::State& state) {
    std::vector<char> buffer(128 * 1024);
    for (auto _ : state) {
        QFile file(benchFile());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            state.SkipWithError("open failed");
        while (file.read(buffer.data(), static_cast<qint64>(buffer.size())) > 0)
            benchmark::DoNotOptimize(buffer.data());
    }
}

void BM_ReadAndUnpackAll(benchmark::State& state) {
    for (auto _ : state)
        readAndUnpack(benchFile(), &state);
}

void BM_PackAll(benchmark::State& state) {
    FolderTree tree;
    ContactFile::read(benchFile(), tree, {});
    std::vector<FolderContactBlock::Unpacked> unpacked;
    for (Folder* f = tree.first(); f; f = tree.next(f))
        unpacked.push_back(FolderContactBlock::unpackFolder(*f));
    for (auto _ : state) {
        for (const auto& folder : unpacked) {
            QByteArray block = FolderContactBlock::pack(folder.contacts);
            benchmark::DoNotOptimize(block.data());
        }
    }
}

void BM_Write(benchmark::State& state) {
    FolderTree tree;
    ContactFile::read(benchFile(), tree, {});
    const QString out = benchFile() + QStringLiteral(".written");
    for (auto _ : state) {
        if (!ContactFile::save(out, tree, {}, false).ok)
            state.SkipWithError("write failed");
    }
    QFile::remove(out);
}

// The same file protected by a password: written sealed once, then opened with the password, which
// derives the key (Argon2id at the program's costs) and opens every chunk.
const QString kBenchPassword = QStringLiteral("a bench password");

QString protectedFile() {
    static const QString path = [] {
        const QString sealed = benchFile() + QStringLiteral(".protected");
        FolderTree tree;
        ContactFile::read(benchFile(), tree, {});
        const std::shared_ptr<const FileKey> key = FileKey::create(kBenchPassword);
        if (!key || !ContactFile::save(sealed, tree, key.get(), false).ok) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sealed));
            std::exit(1);
        }
        return sealed;
    }();
    return path;
}

void BM_OpenProtected(benchmark::State& state) {
    const QString path = protectedFile();
    for (auto _ : state) {
        FolderTree tree;
        const auto password = [](const ContactFile::PasswordRequest&) {
            return std::optional<QString>(kBenchPassword);
        };
        if (!ContactFile::read(path, tree, password).ok())
            state.SkipWithError("the protected file did not open");
    }
}

// The key derivation alone, the part of opening a protected file that is slow by design.
void BM_DeriveKey(benchmark::State& state) {
    const std::shared_ptr<const FileKey> made = FileKey::create(kBenchPassword);
    for (auto _ : state)
        benchmark::DoNotOptimize(FileKey::derive(kBenchPassword, made->costs(), made->salt()));
}

// One iteration per repetition: the script takes the best repetition, as it does for cat and cp.
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CatInProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ReadAndUnpackAll)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PackAll)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_OpenProtected)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_DeriveKey)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    AllocatorPolicy::keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "generate") == 0) {
        FolderTree tree;
        BenchContacts().fill(tree, 200, 100000);
        const auto saved = ContactFile::save(QString::fromLocal8Bit(argv[2]), tree, {}, false);
        return saved.ok ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "peak-read") == 0) {
        readAndUnpack(QString::fromLocal8Bit(argv[2]));
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak-rss-bytes %ld\n", usage.ru_maxrss * 1024L);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
