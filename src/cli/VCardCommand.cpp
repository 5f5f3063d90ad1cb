/*
 * Imports a vCard file into one folder of a loaded contact file. runImport checks the words and
 * loads the file; importInto then finds the folder, reads the cards, adds them to the document and
 * saves. The import may store pictures before the save, so a failure in either step is followed by
 * removing those pictures.
 */
#include "cli/VCardCommand.h"

#include "cli/CliCommands.h"
#include "cli/CliSupport.h"
#include "core/document/ContactDocument.h"
#include "core/settings/AppPaths.h"
#include "core/util/DayNumber.h"
#include "core/vcard/VCardImport.h"

#include <optional>

namespace VCardCommand {

namespace {

using CliSupport::fail;

int importInto(ContactDocument& document, const QString& vcf, qint32 folderId) {
    Folder* folder = CliSupport::folderWithId(document.tree(), folderId);
    if (!folder)
        return fail(CliCommands::Usage,
                    QStringLiteral("%1 has no folder with id %2").arg(document.fileName()).arg(folderId));
    QString why;
    // Failure is told by the text in why and not by the data, so an empty file is not taken for a
    // read error here.
    const QByteArray data = VCardImport::readFile(vcf, &why);
    if (!why.isEmpty())
        return fail(CliCommands::Unreadable, QStringLiteral("%1 cannot be read: %2").arg(vcf, why));
    const VCardImport::Result result = VCardImport::importInto(
        document, *folder, data, DayNumber::fromDate(QDate::currentDate()), {}, AppPaths::imagesFolder());
    // Nothing is written after a failure: the file keeps what it held, and the photos kept for the
    // contacts that were not saved go again.
    const int code =
        result.ok() ? CliSupport::saveImported(document, result.imported) : fail(CliCommands::Unreadable, result.error);
    // One check covers a failed import and a failed save, since both leave their exit code in
    // code.
    if (code != CliCommands::Ok)
        VCardImport::removePictures(result.addedPictures, AppPaths::imagesFolder());
    return code;
}

} // namespace

int runImport(const QStringList& arguments, const CardCommand::FileLoader& load) {
    QString why;
    // The size is tested first because the options start at index 2, after the two file names, and
    // both names are used below. A missing or negative folder id is refused before anything is
    // loaded.
    const std::optional<qint32> folderId =
        arguments.size() < 2 ? std::nullopt : CliSupport::folderOption(arguments, 2, &why);
    if (!folderId || *folderId < 0)
        return fail(CliCommands::Usage,
                    QStringLiteral("import-vcard needs a contact file, a vCard file and --folder ID (see --help)"));
    ContactDocument document;
    int code = CliCommands::Ok;
    return load(arguments[0], document, &code) ? importInto(document, arguments[1], *folderId) : code;
}

} // namespace VCardCommand
