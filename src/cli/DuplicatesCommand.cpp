#include "cli/DuplicatesCommand.h"

#include "cli/CliCommands.h"
#include "cli/CliSupport.h"
#include "core/document/ContactDocument.h"
#include "core/duplicates/DuplicateGroups.h"

#include <QTextStream>

namespace DuplicatesCommand {

int run(const QStringList& arguments, const CardCommand::FileLoader& load) {
    if (arguments.size() != 1)
        return CliSupport::fail(CliCommands::Usage, QStringLiteral("duplicates needs one contact file (see --help)"));
    ContactDocument document;
    int code = CliCommands::Ok;
    if (!load(arguments[0], document, &code))
        return code;
    const DuplicateGroups::Result found = DuplicateGroups::find(document.tree());
    QTextStream out(stdout);
    for (const DuplicateGroups::Group& group : found.groups) {
        QStringList tokens;
        for (const DuplicateGroups::Member& member : group)
            tokens << QStringLiteral("%1:%2").arg(member.folder->record.folderId()).arg(member.place + 1);
        out << tokens.join(u' ') << '\n';
    }
    out.flush();
    if (!found.damaged.isEmpty())
        return CliSupport::fail(CliCommands::Unreadable, CliSupport::damagedText(arguments[0], found.damaged));
    return CliCommands::Ok;
}

} // namespace DuplicatesCommand
