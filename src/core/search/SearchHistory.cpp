#include "core/search/SearchHistory.h"

#include "core/card/ThemeCatalogue.h"
#include "core/search/SearchText.h"
#include "core/storage/SafeFileWriter.h"
#include "core/text/Cp1252.h"

#include <QFile>

bool SearchHistory::record(const QString& typed) {
    if (SearchText::fromTyped(typed).isEmpty())
        return false;
    if (!contains(typed))
        items_.prepend(typed);
    return true;
}

bool SearchHistory::contains(const QString& text) const {
    const QByteArray upper = Cp1252::upper(Cp1252::fromUnicode(text));
    for (const QString& item : items_)
        if (Cp1252::upper(Cp1252::fromUnicode(item)) == upper)
            return true;
    return false;
}

QStringList SearchHistory::parse(const QByteArray& bytes) {
    return ThemeCatalogue::splitLines(bytes);
}

QByteArray SearchHistory::serialize() const {
    QByteArray bytes;
    for (const QString& item : items_)
        bytes += Cp1252::fromUnicode(item) + "\r\n";
    return bytes;
}

bool SearchHistory::read(const QString& path, QString* error) {
    QFile file(path);
    if (!file.exists()) {
        items_.clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    items_ = parse(file.readAll());
    return true;
}

bool SearchHistory::write(const QString& path, QString* error) const {
    const QByteArray bytes = serialize();
    const SafeFileWriter::Result result = SafeFileWriter::write(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, false);
    if (!result.ok && error)
        *error = result.error;
    return result.ok;
}
