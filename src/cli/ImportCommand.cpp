#include "cli/ImportCommand.h"

#include "cli/CliCommands.h"
#include "cli/CliSupport.h"
#include "core/document/ContactDocument.h"
#include "core/import/ColumnMatch.h"
#include "core/import/CsvImport.h"
#include "core/import/CsvPreview.h"
#include "core/import/CsvSeparator.h"
#include "core/util/DayNumber.h"

#include <QFileInfo>

#include <optional>

namespace ImportCommand {

namespace {

struct Request {
    QString file;
    QString csv;
    std::optional<qint32> folderId;
    std::optional<QList<int>> tags;
    bool match = false;
    char separator = 0;  // the one the header line uses
    QByteArray encoding; // the detected one
};

using CliSupport::fail;

// Fills the request from the words; the reason when they do not make one.
QString parse(const QStringList& words, Request& request) {
    if (words.size() < 2 || words[0].startsWith(QLatin1String("--")) || words[1].startsWith(QLatin1String("--")))
        return QStringLiteral("import needs a contact file and a CSV file (see --help)");
    request.file = words[0];
    request.csv = words[1];
    bool haveColumns = false;
    for (qsizetype i = 2; i < words.size(); ++i) {
        const QString& option = words[i];
        if (option == QLatin1String("--match")) {
            request.match = true;
            continue;
        }
        if (option != QLatin1String("--folder") && option != QLatin1String("--columns") &&
            option != QLatin1String("--separator") && option != QLatin1String("--encoding"))
            return QStringLiteral("unknown option \"%1\" for import (see --help)").arg(option);
        if (++i >= words.size())
            return QStringLiteral("%1 needs a value").arg(option);
        bool ok = true;
        if (option == QLatin1String("--folder"))
            request.folderId = words[i].toInt(&ok);
        else if (option == QLatin1String("--separator"))
            ok = (request.separator = CsvSeparator::fromName(words[i])) != 0;
        else if (option == QLatin1String("--encoding"))
            ok = CsvEncoding::isKnown(request.encoding = words[i].toLatin1());
        else
            ok = (request.tags = ImportTarget::parseTags(words[i])).has_value();
        haveColumns = haveColumns || option == QLatin1String("--columns");
        if (!ok)
            return QStringLiteral("\"%1\" is no value for %2 (see --help)").arg(words[i], option);
    }
    if (!request.folderId || haveColumns == request.match)
        return QStringLiteral("import needs --folder and either --columns or --match (see --help)");
    return {};
}

// The column targets asked for; nothing, with the exit code and the reason, when the CSV file cannot
// say them.
std::optional<QList<int>> columnTags(const Request& request, int* code, QString* why) {
    if (!request.match)
        return request.tags;
    const CsvPreview preview = CsvPreview::load(request.csv, request.separator, request.encoding);
    *code = CliCommands::Unreadable;
    if (!preview.error.isEmpty() || !QFileInfo::exists(request.csv)) {
        *why = preview.error.isEmpty() ? QStringLiteral("no such file") : preview.error;
        return std::nullopt;
    }
    QList<int> tags = ColumnMatch::match(preview.header, preview.rows);
    if (!TargetColumns::fromColumnTags(tags).any()) {
        *code = CliCommands::Usage;
        *why = QStringLiteral("no column of its header names a field Quorvin knows; give --columns");
        return std::nullopt;
    }
    return tags;
}

int importInto(ContactDocument& document, const Request& request) {
    Folder* folder = CliSupport::folderWithId(document.tree(), *request.folderId);
    if (!folder)
        return fail(CliCommands::Usage,
                    QStringLiteral("%1 has no folder with id %2").arg(request.file).arg(*request.folderId));
    QString why;
    int code = CliCommands::Ok;
    const std::optional<QList<int>> tags = columnTags(request, &code, &why);
    if (!tags)
        return fail(code, QStringLiteral("%1 cannot be read: %2").arg(request.csv, why));
    const CsvImport::Result result =
        CsvImport::importFile(document, *folder, request.csv, *tags, DayNumber::fromDate(QDate::currentDate()), {},
                              request.separator, request.encoding);
    // Nothing is written after a failure: the file keeps what it held.
    if (!result.ok())
        return fail(CliCommands::Unreadable, QStringLiteral("%1: %2").arg(request.csv, result.error));
    if (result.imported == 0) // a file of a header alone, or of empty lines, changes nothing
        return fail(CliCommands::Unreadable,
                    QStringLiteral("%1 holds no contacts: %2").arg(request.csv, result.summary()));
    code = CliSupport::saveImported(document, result.imported);
    if (code == CliCommands::Ok && result.hasRemarks())
        std::printf("%s\n", qPrintable(result.summary()));
    return code;
}

} // namespace

int run(const QStringList& arguments, const CardCommand::FileLoader& load) {
    Request request;
    if (const QString wrong = parse(arguments, request); !wrong.isEmpty())
        return fail(CliCommands::Usage, wrong);
    ContactDocument document;
    int code = CliCommands::Ok;
    return load(request.file, document, &code) ? importInto(document, request) : code;
}

} // namespace ImportCommand
