// Runs every file of the given folders through the picture loading path once: the kept corpus and
// the inputs that once failed stay checked by ctest without libFuzzer.
#include "PictureFuzz.h"

#include <QDirIterator>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[]) {
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        QDirIterator it(QString::fromLocal8Bit(argv[i]), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            const QByteArray bytes = file.readAll();
            fuzzPicture(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
            ++files;
        }
    }
    std::printf("%d pictures read without a crash\n", files);
    return files > 0 ? 0 : 1;
}
