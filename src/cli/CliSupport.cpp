#include "cli/CliSupport.h"

#include "cli/CliCommands.h"
#include "core/document/ContactDocument.h"
#include "core/model/FolderTree.h"
#include "core/settings/SettingsStore.h"

#include <cstdio>

namespace CliSupport {

int fail(int code, const QString& message) {
    std::fprintf(stderr, "quorvin-cli: %s\n", qPrintable(message));
    return code;
}

Folder* folderWithId(const FolderTree& tree, qint32 folderId) {
    for (Folder* f = tree.first(); f; f = tree.next(f))
        if (f->record.folderId() == folderId)
            return f;
    return nullptr;
}

int saveImported(ContactDocument& document, int imported) {
    SettingsStore settings;
    if (!settings.read())
        std::fprintf(stderr, "quorvin-cli: %s\n", qPrintable(settings.errorString()));
    const ContactDocument::SaveResult saved = document.save(settings.makeBakFile);
    if (!saved.ok())
        return fail(CliCommands::Unreadable,
                    QStringLiteral("%1 was not saved: %2").arg(document.fileName(), saved.error));
    std::printf("imported %d contacts\n", imported);
    return CliCommands::Ok;
}

} // namespace CliSupport
