#include "cli/VCardCommand.h"

#include "cli/CliCommands.h"
#include "cli/CliSupport.h"
#include "core/document/ContactDocument.h"
#include "core/settings/AppPaths.h"
#include "core/util/DayNumber.h"
#include "core/vcard/VCardExport.h"
#include "core/vcard/VCardImport.h"

#include <optional>

namespace VCardCommand {

namespace {

using CliSupport::fail;

// The value of "--folder ID" among the words from `from` on; nullopt with the reason when the
// words hold anything else.
std::optional<qint32> folderOption(const QStringList& words, qsizetype from, QString* why) {
    if (words.size() == from)
        return -1;
    bool ok = false;
    const qint32 id =
        words.size() == from + 2 && words[from] == QLatin1String("--folder") ? words[from + 1].toInt(&ok) : 0;
    if (!ok) {
        *why = QStringLiteral("expected --folder ID after the files (see --help)");
        return std::nullopt;
    }
    return id;
}

int exportFrom(const ContactDocument& document, const QString& file, qint32 folderId) {
    std::vector<const Folder*> folders;
    for (const Folder* f = document.tree().first(); f; f = document.tree().next(f))
        if (folderId < 0 || f->record.folderId() == folderId)
            folders.push_back(f);
    if (folders.empty())
        return fail(CliCommands::Usage, QStringLiteral("%1 has no folder with id %2").arg(file).arg(folderId));
    QByteArray out;
    const VCardExport::Result result = VCardExport::appendFolders(
        out, folderId < 0 ? folders : std::vector{folders.front()}, false, AppPaths::imagesFolder());
    if (!result.ok())
        return fail(CliCommands::Unreadable, QStringLiteral("%1: %2").arg(file, result.error));
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return std::fflush(stdout) == 0 ? CliCommands::Ok
                                    : fail(CliCommands::Unreadable, QStringLiteral("cannot write the output"));
}

int importInto(ContactDocument& document, const QString& vcf, qint32 folderId) {
    Folder* folder = CliSupport::folderWithId(document.tree(), folderId);
    if (!folder)
        return fail(CliCommands::Usage,
                    QStringLiteral("%1 has no folder with id %2").arg(document.fileName()).arg(folderId));
    QString why;
    const QByteArray data = VCardImport::readFile(vcf, &why);
    if (!why.isEmpty())
        return fail(CliCommands::Unreadable, QStringLiteral("%1 cannot be read: %2").arg(vcf, why));
    const VCardImport::Result result = VCardImport::importInto(
        document, *folder, data, DayNumber::fromDate(QDate::currentDate()), {}, AppPaths::imagesFolder());
    // Nothing is written after a failure: the file keeps what it held, and the photos kept for the
    // contacts that were not saved go again.
    const int code =
        result.ok() ? CliSupport::saveImported(document, result.imported) : fail(CliCommands::Unreadable, result.error);
    if (code != CliCommands::Ok)
        VCardImport::removePictures(result.addedPictures, AppPaths::imagesFolder());
    return code;
}

} // namespace

int runExport(const QStringList& arguments, const CardCommand::FileLoader& load) {
    QString why;
    const std::optional<qint32> folderId = arguments.isEmpty() ? std::nullopt : folderOption(arguments, 1, &why);
    if (!folderId)
        return fail(CliCommands::Usage,
                    why.isEmpty() ? QStringLiteral("export-vcard needs a contact file (see --help)") : why);
    ContactDocument document;
    int code = CliCommands::Ok;
    return load(arguments[0], document, &code) ? exportFrom(document, arguments[0], *folderId) : code;
}

int runImport(const QStringList& arguments, const CardCommand::FileLoader& load) {
    QString why;
    const std::optional<qint32> folderId = arguments.size() < 2 ? std::nullopt : folderOption(arguments, 2, &why);
    if (!folderId || *folderId < 0)
        return fail(CliCommands::Usage,
                    QStringLiteral("import-vcard needs a contact file, a vCard file and --folder ID (see --help)"));
    ContactDocument document;
    int code = CliCommands::Ok;
    return load(arguments[0], document, &code) ? importInto(document, arguments[1], *folderId) : code;
}

} // namespace VCardCommand
