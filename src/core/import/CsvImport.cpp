#include "core/import/CsvImport.h"

#include "core/document/ContactDocument.h"
#include "core/import/ImportedContact.h"

#include <QFile>

namespace CsvImport {

Result appendContacts(CsvLineReader& reader, const TargetColumns& columns, double today, QByteArray& block,
                      const Progress& progress) {
    Result result;
    QByteArrayView line;
    if (!reader.next(line)) { // the header
        result.error = reader.error();
        return result;
    }
    CsvFields values;
    for (qint64 count = 1; reader.next(line); ++count) {
        values.split(line);
        ImportedContact::append(block, values, columns, today);
        ++result.imported;
        if (count % kProgressStep == 0 && progress && !progress(count, reader.position())) {
            result.cancelled = true;
            return result;
        }
    }
    result.error = reader.error();
    return result;
}

Result importFile(ContactDocument& document, Folder& folder, const QString& path, const QList<int>& columnTags,
                  double today, const Progress& progress) {
    Result result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    CsvLineReader reader(file);
    const TargetColumns columns = TargetColumns::fromColumnTags(columnTags);
    const QString refused = document.addContacts(folder, [&](QByteArray& block) {
        result = appendContacts(reader, columns, today, block, progress);
        return result.imported;
    });
    if (!refused.isEmpty())
        result.error = refused;
    return result;
}

} // namespace CsvImport
