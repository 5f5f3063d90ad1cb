// Times thumbnails of 2000 by 2000 pictures made one after another in one process, as adding
// pictures does: reading the file, reducing it and writing the quality-40 thumbnail beside it.
//   thumb_bench generate FOLDER COUNT   write COUNT JPEG and COUNT PNG pictures into FOLDER
//   QUORVIN_BENCH_PICTURES=FOLDER thumb_bench
#include "core/pictures/JpegCodec.h"
#include "core/pictures/Thumbnails.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

constexpr int kSide = 2000;

QString benchFolder() {
    return QString::fromLocal8Bit(std::getenv("QUORVIN_BENCH_PICTURES"));
}

// Photo-like content: soft colour gradients with a few broad shapes and sensor-like noise, so that
// neither codec meets flat areas it could store for free.
QImage photoLike(unsigned seed) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0.0f, 6.0f);
    const float phase = float(seed % 7);
    for (int y = 0; y < kSide; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x) {
            const float u = float(x) / kSide;
            const float v = float(y) / kSide;
            const float wave = 40.0f * std::sin(6.0f * u + phase) * std::cos(4.0f * v - phase);
            const auto value = [&](float base) { return std::clamp(int(base + wave + noise(random)), 0, 255); };
            line[x] = qRgb(value(60 + 150 * u), value(50 + 120 * v), value(200 - 140 * (u + v) / 2));
        }
    }
    return image;
}

int generate(const QString& folder, int count) {
    if (!QDir().mkpath(folder))
        return 1;
    const QDir dir(folder);
    for (int i = 0; i < count; ++i) {
        const QImage image = photoLike(unsigned(i + 1));
        QFile jpeg(dir.filePath(QStringLiteral("pic_%1.jpg").arg(i)));
        const QByteArray bytes = JpegCodec::encode(image, 90, nullptr);
        if (bytes.isEmpty() || !jpeg.open(QIODevice::WriteOnly) || jpeg.write(bytes) != bytes.size())
            return 1;
        if (!image.save(dir.filePath(QStringLiteral("pic_%1.png").arg(i)), "PNG"))
            return 1;
    }
    return 0;
}

// Every picture of one kind in the folder thumbnailed once per iteration; the time is per picture.
void BM_Thumbnails(benchmark::State& state, const char* suffix) {
    const QDir dir(benchFolder());
    const QStringList names = dir.entryList({QStringLiteral("pic_*.") + QLatin1String(suffix)}, QDir::Files);
    if (names.isEmpty()) {
        state.SkipWithError("set QUORVIN_BENCH_PICTURES to a folder thumb_bench generate wrote");
        return;
    }
    for (auto _ : state) {
        for (const QString& name : names) {
            QString error;
            if (Thumbnails::make(dir.path(), name, &error).isEmpty()) {
                state.SkipWithError(qPrintable(name + QStringLiteral(": ") + error));
                return;
            }
        }
    }
    state.counters["pictures"] = double(names.size());
    state.counters["per_picture"] = benchmark::Counter(
        double(names.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_Thumbnails, jpeg, "jpg")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Thumbnails, png, "png")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "generate") == 0)
        return generate(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
