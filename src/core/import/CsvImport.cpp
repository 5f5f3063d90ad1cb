#include "core/import/CsvImport.h"

#include "core/document/ContactDocument.h"
#include "core/import/CsvHeader.h"
#include "core/import/ImportedContact.h"
#include "core/system/LargeBuffer.h"

#include <QFile>

namespace CsvImport {

namespace {

// More than one imported contact takes without its notes: its record, thirteen list lengths and
// fifteen entries.
constexpr qsizetype kMostPerContact = 8192;

// Room ahead for the contacts of the rest of the file, judged by what the file read so far gave;
// at least doubling, so that a poor guess early on never makes growing slow.
void reserveAhead(LargeBuffer& room, const QByteArray& block, qsizetype startSize, const CsvLineReader& reader) {
    const qsizetype used = block.size() - startSize;
    const qint64 read = std::max<qint64>(1, reader.consumed());
    const double expected = static_cast<double>(used) / static_cast<double>(read) * 1.1 *
                            static_cast<double>(std::max(read, reader.size()));
    const qsizetype expectedSize = startSize + static_cast<qsizetype>(expected);
    room.reserve(std::max({block.size() * 2, expectedSize, block.size() + 64 * kMostPerContact}), expectedSize);
}

} // namespace

Result appendContacts(CsvLineReader& reader, const TargetColumns& columns, double today, QByteArray& block,
                      const Progress& progress) {
    Result result;
    const CsvHeader header = CsvHeader::read(reader);
    if (!header.error.isEmpty()) {
        result.error = header.error;
        return result;
    }
    result.preambleSkipped = header.skippedLines;
    QByteArrayView line;
    CsvFields values;
    const qsizetype startSize = block.size();
    LargeBuffer room(block);
    for (qint64 count = 1; reader.next(line); ++count) {
        if (block.capacity() - block.size() < kMostPerContact)
            reserveAhead(room, block, startSize, reader);
        values.split(line, reader.separator());
        if (ImportedContact::isEmpty(values)) {
            ++result.emptySkipped;
        } else {
            const ImportedContact::Outcome outcome = ImportedContact::append(block, values, columns, today);
            result.valuesCut += outcome.cut;
            for (const int tag : outcome.unreadable)
                ++result.unreadable[tag];
            ++result.imported;
        }
        if (count % kProgressStep == 0 && progress && !progress(count, reader.position())) {
            result.cancelled = true;
            return result;
        }
    }
    result.error = reader.error();
    return result;
}

Result importFile(ContactDocument& document, Folder& folder, const QString& path, const QList<int>& columnTags,
                  double today, const Progress& progress, char separator, const QByteArray& encoding) {
    Result result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    CsvLineReader reader(file, separator, encoding);
    const TargetColumns columns = TargetColumns::fromColumnTags(columnTags);
    const OperationResult added = document.addContacts(folder, [&](QByteArray& block) {
        result = appendContacts(reader, columns, today, block, progress);
        return result.imported;
    });
    if (!added.ok())
        result.error = added.why();
    return result;
}

QString Result::summary() const {
    QString text =
        imported == 1 ? QStringLiteral("Imported 1 contact.") : QStringLiteral("Imported %1 contacts.").arg(imported);
    if (preambleSkipped > 0)
        text += preambleSkipped == 1 ? QStringLiteral(" 1 line before the header was skipped.")
                                     : QStringLiteral(" %1 lines before the header were skipped.").arg(preambleSkipped);
    if (valuesCut > 0)
        text += valuesCut == 1 ? QStringLiteral(" 1 value was cut to fit its field.")
                               : QStringLiteral(" %1 values were cut to fit their fields.").arg(valuesCut);
    if (emptySkipped > 0)
        text += emptySkipped == 1 ? QStringLiteral(" 1 empty line made no contact.")
                                  : QStringLiteral(" %1 empty lines made no contact.").arg(emptySkipped);
    for (auto it = unreadable.cbegin(); it != unreadable.cend(); ++it)
        text += it.value() == 1
                    ? QStringLiteral(" 1 %1 value is no date and was left out.").arg(ImportTarget::caption(it.key()))
                    : QStringLiteral(" %1 %2 values are no date and were left out.")
                          .arg(it.value())
                          .arg(ImportTarget::caption(it.key()));
    return text;
}

} // namespace CsvImport
