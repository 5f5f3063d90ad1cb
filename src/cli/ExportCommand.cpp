#include "cli/ExportCommand.h"

#include "cli/CliCommands.h"
#include "cli/CliSupport.h"
#include "core/document/ContactDocument.h"
#include "core/import/CsvExport.h"
#include "core/settings/AppPaths.h"
#include "core/vcard/VCardExport.h"

#include <cstdio>
#include <functional>

namespace ExportCommand {

namespace {

using CliSupport::fail;

// What a format makes of the folders: the bytes, or why the file cannot be given whole.
using Writer = std::function<QString(QByteArray& out, const std::vector<const Folder*>& folders)>;

int exportFrom(const ContactDocument& document, const QString& file, qint32 folderId, const Writer& write) {
    std::vector<const Folder*> folders;
    for (const Folder* f = document.tree().first(); f; f = document.tree().next(f))
        if (folderId < 0 || f->record.folderId() == folderId)
            folders.push_back(f);
    if (folders.empty())
        return fail(CliCommands::Usage, QStringLiteral("%1 has no folder with id %2").arg(file).arg(folderId));
    QByteArray out;
    if (const QString error = write(out, folderId < 0 ? folders : std::vector{folders.front()}); !error.isEmpty())
        return fail(CliCommands::Unreadable, QStringLiteral("%1: %2").arg(file, error));
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return std::fflush(stdout) == 0 ? CliCommands::Ok
                                    : fail(CliCommands::Unreadable, QStringLiteral("cannot write the output"));
}

int run(const char* command, const QStringList& arguments, const CardCommand::FileLoader& load, const Writer& write) {
    QString why;
    const std::optional<qint32> folderId =
        arguments.isEmpty() ? std::nullopt : CliSupport::folderOption(arguments, 1, &why);
    if (!folderId)
        return fail(CliCommands::Usage,
                    why.isEmpty() ? QStringLiteral("%1 needs a contact file (see --help)").arg(QLatin1String(command))
                                  : why);
    ContactDocument document;
    int code = CliCommands::Ok;
    return load(arguments[0], document, &code) ? exportFrom(document, arguments[0], *folderId, write) : code;
}

} // namespace

int runVCard(const QStringList& arguments, const CardCommand::FileLoader& load) {
    return run("export-vcard", arguments, load, [](QByteArray& out, const std::vector<const Folder*>& folders) {
        return VCardExport::appendFolders(out, folders, false, AppPaths::imagesFolder()).error;
    });
}

int runCsv(const QStringList& arguments, const CardCommand::FileLoader& load) {
    return run("export-csv", arguments, load, [](QByteArray& out, const std::vector<const Folder*>& folders) {
        return CsvExport::write(out, folders).error;
    });
}

} // namespace ExportCommand
