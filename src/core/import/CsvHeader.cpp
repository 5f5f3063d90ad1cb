#include "core/import/CsvHeader.h"

#include "core/import/ColumnMatch.h"
#include "core/import/CsvSeparator.h"
#include "core/import/TargetColumns.h"
#include "core/text/StoredText.h"

#include <QList>

#include <algorithm>

namespace {

QStringList namesOf(const CsvFields& values) {
    QStringList names;
    names.reserve(values.count());
    for (int i = 0; i < values.count(); ++i)
        names << StoredText::decode(values.value(i).data(), values.value(i).size());
    return names;
}

bool namesAKnownColumn(const QStringList& names) {
    return TargetColumns::fromColumnTags(ColumnMatch::match(names)).any();
}

// Whether every record before a header line of `headerValues` values, split as it is, looks like
// a preamble rather than a line of data.
bool onlyPreambleBefore(const QList<QByteArray>& before, int headerValues, char separator) {
    CsvFields values;
    return std::all_of(before.cbegin(), before.cend(), [&](const QByteArray& record) {
        values.split(record, separator);
        return values.count() <= 1 || values.count() < headerValues;
    });
}

QString missingReason(const CsvLineReader& reader) {
    return reader.error().isEmpty() ? QStringLiteral("The file is empty.") : reader.error();
}

} // namespace

CsvHeader CsvHeader::read(CsvLineReader& reader) {
    CsvHeader header;
    const char chosen = reader.separator(); // 0 unless the user chose one: each line then tells its own
    QByteArrayView line;
    if (!reader.next(line)) {
        header.error = missingReason(reader);
        return header;
    }
    CsvFields values;
    values.split(line, reader.separator());
    header.names = namesOf(values);
    if (namesAKnownColumn(header.names))
        return header;
    QList<QByteArray> before = {line.toByteArray()};
    while (before.size() < kSearched && reader.next(line)) {
        const char separator = chosen ? chosen : CsvSeparator::detect(line);
        values.split(line, separator);
        if (onlyPreambleBefore(before, values.count(), separator)) {
            QStringList names = namesOf(values);
            if (namesAKnownColumn(names)) {
                reader.setSeparator(separator);
                header.names = std::move(names);
                header.skippedLines = static_cast<int>(before.size());
                return header;
            }
        }
        before << line.toByteArray();
    }
    // The first line is the header after all: the lines read ahead are its records.
    if (!reader.rewind() || !reader.next(line))
        header.error = missingReason(reader);
    return header;
}
