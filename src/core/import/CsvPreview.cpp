#include "core/import/CsvPreview.h"

#include "core/import/CsvFields.h"
#include "core/import/CsvHeader.h"
#include "core/import/CsvLineReader.h"
#include "core/text/StoredText.h"

#include <QFile>

namespace {

QStringList previewValues(const CsvFields& values) {
    QStringList row;
    const int count = std::min(values.count(), CsvPreview::kValues);
    for (int i = 0; i < count; ++i) {
        const QByteArrayView value = values.value(i);
        row << StoredText::decode(value.data(),
                                  StoredText::wholeCharacters(value.data(), value.size(), CsvPreview::kValueLength));
    }
    return row;
}

} // namespace

CsvPreview CsvPreview::load(const QString& path, char separator, const QByteArray& encoding) {
    CsvPreview preview;
    QFile file(path);
    if (!file.exists())
        return preview;
    if (!file.open(QIODevice::ReadOnly)) {
        preview.error = QStringLiteral("The file cannot be read: %1").arg(file.errorString());
        return preview;
    }
    CsvLineReader reader(file, separator, encoding);
    preview.encoding = reader.encoding();
    preview.markSize = reader.markSize();
    CsvHeader header = CsvHeader::read(reader);
    if (!header.error.isEmpty()) {
        preview.error = header.error;
        return preview;
    }
    preview.separator = reader.separator();
    preview.header = std::move(header.names);
    // A short last line (a trailing empty value is not counted) must not hide the columns after it.
    preview.columnCount = std::min(static_cast<int>(preview.header.size()), kValues);
    CsvFields values;
    QByteArrayView line;
    while (preview.rows.size() < kRows && reader.next(line)) {
        values.split(line, preview.separator);
        preview.rows << previewValues(values);
        preview.columnCount = std::max(preview.columnCount, static_cast<int>(preview.rows.last().size()));
    }
    preview.error = reader.error();
    return preview;
}
