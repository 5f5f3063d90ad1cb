#include "core/pictures/SealedPicture.h"

#include "core/pictures/PictureKey.h"
#include "core/storage/FileKey.h"
#include "core/storage/FileSeal.h"
#include "core/storage/SafeFileWriter.h"

namespace SealedPicture {

namespace {

constexpr FileSeal::Kind kPicture = FileSeal::Kind::Picture;

} // namespace

bool isSealed(QByteArrayView bytes) {
    return FileSeal::isSealed(bytes, kPicture);
}

bool isSealedWith(QByteArrayView bytes, const FileKey& key) {
    const std::optional<FileSeal::Header> header = FileSeal::readHeader(bytes, kPicture);
    return header && key.matches(header->check);
}

std::optional<QByteArray> open(QByteArrayView sealed, QString* problem) {
    const std::optional<FileSeal::Header> header = FileSeal::readHeader(sealed, kPicture);
    const std::shared_ptr<const FileKey> key = header ? PictureKey::matching(header->check) : nullptr;
    if (!key) {
        if (problem)
            *problem = header ? QStringLiteral("it belongs to a protected file that is not open")
                              : QStringLiteral("its protected contents are cut short");
        return std::nullopt;
    }
    std::optional<QByteArray> plain = FileSeal::unseal(sealed, *key, problem, kPicture);
    if (!plain && problem && !problem->isEmpty()) { // a clause among the other reasons a picture is not read
        (*problem)[0] = problem->at(0).toLower();
        if (problem->endsWith(u'.'))
            problem->chop(1);
    }
    return plain;
}

QString write(const QString& path, QByteArrayView plain, const FileKey* key) {
    const SafeFileWriter::Result written = SafeFileWriter::write(
        path,
        [&](QIODevice& out) {
            return key ? FileSeal::seal(plain, *key, out, kPicture)
                       : out.write(plain.data(), plain.size()) == plain.size();
        },
        SafeFileWriter::Options{false, true, {}});
    return written.ok ? QString() : written.error;
}

QString store(const QString& path, QByteArrayView plain) {
    return write(path, plain, PictureKey::current().get());
}

} // namespace SealedPicture
