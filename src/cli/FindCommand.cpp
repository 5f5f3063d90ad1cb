#include "cli/FindCommand.h"

#include "cli/CliCommands.h"
#include "cli/CliSupport.h"
#include "core/document/ContactDocument.h"
#include "core/model/FolderContactBlock.h"
#include "core/search/ContactMatch.h"
#include "core/search/FolderFinder.h"

#include <QTextStream>

#include <optional>

namespace FindCommand {

namespace {

struct Request {
    QString file;
    QString text;
    std::optional<qint32> from;
};

using CliSupport::fail;

QString parse(const QStringList& words, Request& request) {
    QStringList plain;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i] != QLatin1String("--from")) {
            plain << words[i];
            continue;
        }
        bool ok = false;
        if (i + 1 < words.size())
            request.from = words[++i].toInt(&ok);
        if (!ok)
            return QStringLiteral("--from needs a folder id (see --help)");
    }
    if (plain.size() != 2)
        return QStringLiteral("find needs a contact file and a text (see --help)");
    request.file = plain[0];
    request.text = plain[1];
    return {};
}

// "ID:" and the places of the folder's matching contacts; the damage when its block is not whole.
QString printFolder(QTextStream& out, const Folder& folder, const SearchText& text) {
    const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(folder);
    out << folder.record.folderId() << ':';
    const auto at = [&unpacked](int row) { return &unpacked.contacts[static_cast<std::size_t>(row)]; };
    const int count = static_cast<int>(unpacked.contacts.size());
    for (int row = ContactMatch::firstMatchingRow(at, count, 0, text); row >= 0;
         row = ContactMatch::firstMatchingRow(at, count, row + 1, text))
        out << ' ' << row + 1;
    out << '\n';
    return unpacked.damage;
}

} // namespace

int run(const QStringList& arguments, const CardCommand::FileLoader& load) {
    Request request;
    if (const QString wrong = parse(arguments, request); !wrong.isEmpty())
        return fail(CliCommands::Usage, wrong);
    ContactDocument document;
    int code = CliCommands::Ok;
    if (!load(request.file, document, &code))
        return code;
    const FolderTree& tree = document.tree();
    const Folder* start = request.from ? CliSupport::folderWithId(tree, *request.from) : tree.first();
    if (request.from && !start)
        return fail(CliCommands::Usage,
                    QStringLiteral("%1 has no folder with id %2").arg(request.file).arg(*request.from));
    const FolderFinder finder(tree, SearchText::fromTyped(request.text));
    QTextStream out(stdout);
    QStringList damaged;
    // Past the last folder the walk ends: the command does not wrap as Find next does.
    const auto nextFrom = [&finder](const Folder* from) { return from ? finder.findFrom(from) : nullptr; };
    for (const Folder* f = nextFrom(start); f; f = nextFrom(finder.after(f)))
        if (const QString damage = printFolder(out, *f, finder.text()); !damage.isEmpty())
            damaged << QStringLiteral("folder %1: %2").arg(f->record.folderId()).arg(damage);
    out.flush();
    if (!damaged.isEmpty())
        return fail(CliCommands::Unreadable, CliSupport::damagedText(request.file, damaged));
    return CliCommands::Ok;
}

} // namespace FindCommand
