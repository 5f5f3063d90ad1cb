/*
 * Runs one command of the command line tool and gives its exit code. run guards against running
 * out of memory and calls runCommand, which splits off the password option, picks the command by
 * its first word and either passes the remaining words to that command's own module or handles it
 * here. Commands that read a file share load; those that change it in place go through
 * loadForChange, which takes the writer lock first. Every refusal goes through fail, which pairs
 * the printed reason with the code.
 */
#include "cli/CliCommands.h"

#include "core/document/ContactDocument.h"

#include "cli/CardCommand.h"
#include "cli/CliSupport.h"
#include "cli/ContactJson.h"
#include "cli/DuplicatesCommand.h"
#include "cli/ExportCommand.h"
#include "cli/FindCommand.h"
#include "cli/ImportCommand.h"
#include "cli/SyncCommand.h"
#include "cli/ThumbnailCommand.h"
#include "cli/UpcomingCommand.h"
#include "cli/VCardCommand.h"
#include "core/model/FolderContactBlock.h"
#include "core/storage/ContactFile.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <new>

namespace CliCommands {

namespace {

// One string, joined by the compiler from the adjacent literals. It repeats by hand what
// runCommand and the command modules accept, as well as values such as the 20 seconds of
// kWriterWaitMs, so a change there needs one here.
const char kHelp[] =
    "Usage: quorvin-cli [--password-stdin] COMMAND ARGS\n"
    "\n"
    "Commands:\n"
    "  new FILE [--force]\n"
    "                    create a new, empty contact file; an existing file is kept unless --force\n"
    "  info FILE         print the folder tree with folder ids and contact counts\n"
    "  dump FILE         print the whole file as JSON\n"
    "  check FILE        exit 0 when the file is sound, 1 with the reason when it is not\n"
    "  resave IN OUT     read IN and write it again as OUT (repairs and normalises)\n"
    "  card FILE --folder ID --contact N --page PAGE [--theme NAME]\n"
    "                    print a contact's record card page as HTML: the first folder with that\n"
    "                    id, the contact's place in it from 1, the page 0..10 or its file name\n"
    "                    without .htm (Home, WorkAddress, ...), the theme (default: the setting);\n"
    "                    dates in the date style setting; a new data root gets the shipped themes\n"
    "  import FILE CSV --folder ID (--columns TAGS | --match) [--separator comma|semicolon|tab]\n"
    "                    [--encoding NAME]\n"
    "                    add a contact per CSV record after the header to the folder with that id and\n"
    "                    save; TAGS are the targets of the columns from the first (1,0,4: Full Name,\n"
    "                    unused, E-Mail address; 0..43, listed in quorvin-cli(1)), --match takes them\n"
    "                    from the header's names and prefers columns with values; dates that are no\n"
    "                    date are left out and counted; lines before a header found further down\n"
    "                    (LinkedIn's note) are skipped and counted; the separator is the header's\n"
    "                    and the encoding the detected one (UTF-8, UTF-16LE, windows-1251,\n"
    "                    Shift_JIS, ...) by default\n"
    "  find FILE TEXT [--from ID]\n"
    "                    per folder a search visits, from the first (or the one with that id) to\n"
    "                    the last: its id, a colon and the places from 1 of its contacts whose name,\n"
    "                    nickname, default e-mail address or description holds TEXT (any case, any\n"
    "                    accent)\n"
    "  duplicates FILE   one line per group of contacts that are likely one person (the same name\n"
    "                    in any case, accents, blanks or \"Last, First\" order, the same e-mail\n"
    "                    address or the same telephone digits), in the order of their first\n"
    "                    members: FOLDERID:PLACE per member, its place from 1 in its folder\n"
    "  upcoming FILE [--today YYYY-MM-DD] [--days N]\n"
    "                    the birthdays (contacts' and their children's) and special dates falling\n"
    "                    from today to today + N days (default 14), both included, by date then\n"
    "                    name, one per line: YYYY-MM-DD, years since the stored date (empty for a\n"
    "                    date without a year), name and what (Birthday, Birthday of CHILD, or the\n"
    "                    date's label), separated by tabs; 29 February falls on 28 February in\n"
    "                    other years\n"
    "  export-vcard FILE [--folder ID]\n"
    "                    print the contacts of the file, or of the folder with that id, as vCard 4.0\n"
    "  export-csv FILE [--folder ID]\n"
    "                    print them as CSV in the layout of Google Contacts, which import reads back\n"
    "  import-vcard FILE VCF --folder ID\n"
    "                    add every card of a vCard file (2.1, 3.0 or 4.0) to the folder and save\n"
    "  sync FILE --folder ID --url BOOK --user NAME --server-password-stdin\n"
    "                    one two-way sync of the folder with a CardDAV address book (https, or http\n"
    "                    to this machine), binding the folder to it on first use, then save: cards\n"
    "                    new or changed on the server come in, contacts new or changed here go up,\n"
    "                    deletions travel when the other side left the contact alone, and a contact\n"
    "                    changed on both sides keeps both versions, the server's named\n"
    "                    \"NAME (conflict from server)\"; BOOK may be a server's host name when the\n"
    "                    user has one address book there; the server's password is one line of\n"
    "                    standard input (after the file's with --password-stdin), never stored;\n"
    "                    the bindings are kept beside the file in FILE.sync\n"
    "  thumbnail PICTURE make the picture's thumbnail (jThumb_NAME.jpg beside it) and print its path\n"
    "  password FILE     read the current password (an empty line when there is none), then the new\n"
    "                    one (an empty line removes the protection), from standard input, and write\n"
    "                    the file again protected by the new one\n"
    "\n"
    "Options:\n"
    "  --password-stdin  read the password of a protected file from standard input (one line)\n"
    "  --help            show this text\n"
    "\n"
    "Commands that change a file hold its writer lock (.FILE.lock beside it) from the read to the\n"
    "save, waiting up to 20 seconds for another writer, and write nothing when another program\n"
    "changed the file meanwhile. A read-only file is never replaced.\n"
    "\n"
    "Exit codes: 0 ok, 1 unreadable, damaged, busy, changed meanwhile or not saved, 2 usage,\n"
    "3 wrong password (of the file, or of the server for sync).\n";

// One stream for the whole run, made at first use. It has a buffer of its own, which is written
// out at the latest when the stream is destroyed at exit; code that writes to stdout by another
// way in the same command has to flush this stream first to keep the order.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

using CliSupport::fail;

// Long enough for another command's import to end.
constexpr int kWriterWaitMs = 20000;

// The command line without the password option; the command is the first of the words and its
// arguments follow in their order.
struct Options {
    bool passwordFromStdin = false;
    QStringList words;
};

// Standard input gives one password: a wrong one is not asked again.
ContactFile::PasswordPrompt promptFor(const Options& options) {
    // The flag is copied into the prompt, so the prompt does not depend on the options living on.
    // No answer means giving up, which load sees as Cancelled.
    return
        [fromStdin = options.passwordFromStdin](const ContactFile::PasswordRequest& request) -> std::optional<QString> {
            if (!fromStdin || request.wrongTries > 0)
                return std::nullopt;
            return CliSupport::passwordLine();
        };
}

// Takes the writer lock, then reads: nobody else may write the file until this command ends.
bool loadForChange(const QString& path, ContactDocument& document, const ContactFile::PasswordPrompt& prompt,
                   int* code);

// Reads a file; on refusal prints the reason and gives the exit code in *code.
bool load(const QString& path, ContactDocument& document, const ContactFile::PasswordPrompt& prompt, int* code) {
    // *code is written on refusal only, so callers start it at Ok.
    document.setKeepsHistory(false); // one command, nothing to undo
    const ContactFile::ReadResult result = document.open(path, prompt);
    switch (result.status) {
    case ContactFile::ReadStatus::Ok:
        return true;
    case ContactFile::ReadStatus::WrongPassword:
        *code = fail(WrongPassword, result.message);
        return false;
    case ContactFile::ReadStatus::Cancelled:
        // Giving up has two causes. A wrong password from standard input is counted, and the
        // prompt then declines the second request, so the count is 1 here and the password was
        // wrong. With a count of 0 no password was offered at all, and the message names the
        // option instead.
        if (result.wrongPasswords > 0) {
            *code = fail(WrongPassword, ContactFile::wrongPasswordText());
            return false;
        }
        *code = fail(WrongPassword,
                     QStringLiteral("%1 is password protected; give the password with --password-stdin").arg(path));
        return false;
    case ContactFile::ReadStatus::NotContactFile:
        *code = fail(Unreadable, QStringLiteral("%1 is not a contact file").arg(path));
        return false;
    case ContactFile::ReadStatus::NotFound:
    case ContactFile::ReadStatus::Unreadable:
        *code = fail(Unreadable, QStringLiteral("%1: %2").arg(path, result.message));
        return false;
    case ContactFile::ReadStatus::Damaged:
        *code = fail(Unreadable, QStringLiteral("%1 is damaged: %2").arg(path, result.message));
        return false;
    }
    return false;
}

int commandNew(const QString& path, bool force) {
    ContactDocument document;
    QString why;
    // The lock comes before the look at the file: were it the other way round, another writer
    // could create the file between the check and the save, and it would be replaced without
    // --force.
    if (!document.holdWriterLock(path, kWriterWaitMs, &why))
        return fail(Unreadable, why);
    if (QFileInfo::exists(path) && !force)
        return fail(Unreadable,
                    QStringLiteral("%1 already exists; it was left as it is (--force replaces it)").arg(path));
    document.newFile();
    return CliSupport::reportSave(document.saveAs(path, false), path);
}

bool loadForChange(const QString& path, ContactDocument& document, const ContactFile::PasswordPrompt& prompt,
                   int* code) {
    QString why;
    // When the lock cannot be had within the wait, the file is not read at all. Reading before
    // locking would let another writer's save fall between this read and this command's save.
    if (!document.holdWriterLock(path, kWriterWaitMs, &why)) {
        *code = fail(Unreadable, why);
        return false;
    }
    return load(path, document, prompt, code);
}

// The current password (an empty line for an unprotected file), then the new one (an empty line
// removes the protection), from standard input; the file is written again sealed with the new key.
int commandPassword(const QString& path) {
    // Both lines are taken before the file is opened, the current password first; the order of
    // these two calls is the order of the lines in the input.
    QString current = CliSupport::passwordLine();
    QString next = CliSupport::passwordLine();
    // Answers the first request only, so a wrong password ends in load's wrong password message.
    // It refers to current rather than copying it, so it must not be asked again once current is
    // blanked below.
    const ContactFile::PasswordPrompt prompt = [&current](const ContactFile::PasswordRequest& request) {
        return request.wrongTries == 0 ? std::optional<QString>(current) : std::nullopt;
    };
    ContactDocument document;
    int code = Ok;
    const bool loaded = loadForChange(path, document, prompt, &code);
    // Blanked before the result is looked at, so it happens whether or not the file could be read.
    current.fill(QLatin1Char(' '));
    if (!loaded)
        return code;
    std::shared_ptr<const FileKey> key = next.isEmpty() ? nullptr : FileKey::create(next);
    const bool wanted = !next.isEmpty();
    next.fill(QLatin1Char(' '));
    // A null key can mean two things: no protection is wanted, or the key could not be made. Only
    // wanted tells them apart; without this check a failed key would save the file with its
    // protection removed.
    if (wanted && !key)
        return fail(Unreadable, QStringLiteral("the new password's key could not be made: not enough memory"));
    document.setFileKey(std::move(key));
    return CliSupport::reportSave(document.save(false), path);
}

// Walks the folders in tree order and indents each by two blanks per level. The count is taken
// from the packed contacts, not from the number in the folder's record. A folder at depth 1 named
// Friends, with id 3 and one contact, gives "  Friends  [id 3, 1 contact]". An unreadable folder
// ends the walk, though the lines of the folders before it have already gone to the stream.
int commandInfo(const FolderTree& tree) {
    for (const Folder* f = tree.first(); f; f = tree.next(f)) {
        const std::optional<QByteArray> block = f->readContacts();
        if (!block)
            return fail(Unreadable, QStringLiteral("folder \"%1\": %2").arg(f->record.name(), f->contactsProblem()));
        const int count = FolderContactBlock::countContacts(*block);
        out() << QString(f->depth() * 2, QLatin1Char(' ')) << f->record.name() << "  [id " << f->record.folderId()
              << ", " << count << (count == 1 ? " contact" : " contacts") << "]"
              << (f == tree.focused() ? "  (focused)" : "") << '\n';
    }
    return Ok;
}

int commandDump(const FolderTree& tree) {
    // toJson gives UTF-8 bytes; they are made text again because the stream does its own encoding
    // on the way out.
    out() << QString::fromUtf8(QJsonDocument(ContactJson::fromTree(tree)).toJson(QJsonDocument::Indented));
    return Ok;
}

// Opening the file has already succeeded when this runs, so what remains is to unpack the contacts
// of each folder. The first damaged folder is reported and ends the check; a sound file prints
// nothing and gives just the exit code.
int commandCheck(const QString& path, const FolderTree& tree) {
    for (const Folder* f = tree.first(); f; f = tree.next(f)) {
        const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(*f);
        if (!unpacked.damage.isEmpty())
            return fail(
                Unreadable,
                QStringLiteral("%1 is damaged: folder \"%2\": %3").arg(path, f->record.name(), unpacked.damage));
    }
    return Ok;
}

// The password option may stand anywhere, before or after the command. All other words are kept,
// unknown options too, so it is the command that accepts or refuses them.
Options parse(const QStringList& arguments) {
    Options options;
    for (const QString& a : arguments) {
        if (a == QLatin1String("--password-stdin"))
            options.passwordFromStdin = true;
        else
            options.words << a;
    }
    return options;
}

int runCommand(const QStringList& arguments);

} // namespace

int run(const QStringList& arguments) {
    // Out of memory ends the command with a message; nothing is written after it.
    try {
        // By the time the handler runs, unwinding has destroyed the command's document, so its
        // memory is free again for making the message.
        return runCommand(arguments);
    } catch (const std::bad_alloc&) {
        return fail(Unreadable, QStringLiteral("there is not enough memory for this; no file was changed"));
    }
}

namespace {

int runCommand(const QStringList& arguments) {
    const Options options = parse(arguments);
    const QStringList& w = options.words;
    // Help is looked for among all the words, so "import --help" shows the text and does not run
    // the import. A call without words prints the same text but counts as wrong usage, so a script
    // sees 2 and not 0.
    if (w.isEmpty() || w.contains(QLatin1String("--help")) || w.contains(QLatin1String("-h"))) {
        out() << kHelp;
        return w.isEmpty() ? Usage : Ok;
    }
    const QString command = w.first();
    // Two loaders with one signature: this one only reads, the next takes the writer lock first. A
    // command that saves the file it loaded has to be given the second one, or it would write
    // without holding the lock. Both refer to the options of this call, so they must not be kept
    // after it.
    const CardCommand::FileLoader loadFile = [&](const QString& path, ContactDocument& document, int* code) {
        return load(path, document, promptFor(options), code);
    };
    const CardCommand::FileLoader loadToChange = [&](const QString& path, ContactDocument& document, int* code) {
        return loadForChange(path, document, promptFor(options), code);
    };
    if (command == QLatin1String("card"))
        return CardCommand::run(w.mid(1), loadFile);
    if (command == QLatin1String("import"))
        return ImportCommand::run(w.mid(1), loadToChange);
    if (command == QLatin1String("export-vcard"))
        return ExportCommand::runVCard(w.mid(1), loadFile);
    if (command == QLatin1String("export-csv"))
        return ExportCommand::runCsv(w.mid(1), loadFile);
    if (command == QLatin1String("import-vcard"))
        return VCardCommand::runImport(w.mid(1), loadToChange);
    if (command == QLatin1String("find"))
        return FindCommand::run(w.mid(1), loadFile);
    if (command == QLatin1String("duplicates"))
        return DuplicatesCommand::run(w.mid(1), loadFile);
    if (command == QLatin1String("upcoming"))
        return UpcomingCommand::run(w.mid(1), loadFile);
    if (command == QLatin1String("sync"))
        return SyncCommand::run(w.mid(1), loadToChange);
    if (command == QLatin1String("thumbnail"))
        return ThumbnailCommand::run(w.mid(1));
    if (command == QLatin1String("password") && w.size() == 2)
        return commandPassword(w[1]);
    // Three words get through only when the third is --force, so the number of words alone tells
    // commandNew whether to replace. Other forms of the command fall through to the count check
    // below.
    if (command == QLatin1String("new") && (w.size() == 2 || (w.size() == 3 && w[2] == QLatin1String("--force"))))
        return commandNew(w[1], w.size() == 3);
    // The command itself is counted: "resave IN OUT" is 3 words, "info FILE" is 2. "new" is in the
    // list only for its message: its right forms have returned above, so "new A B" arrives with 3
    // words against 2 and is told that the number is wrong.
    const int wanted = command == QLatin1String("resave") ? 3 : 2;
    const bool known = QStringList{QStringLiteral("new"), QStringLiteral("info"), QStringLiteral("dump"),
                                   QStringLiteral("check"), QStringLiteral("resave")}
                           .contains(command);
    if (!known || w.size() != wanted)
        return fail(Usage, known ? QStringLiteral("wrong number of arguments for %1 (see --help)").arg(command)
                                 : QStringLiteral("unknown command \"%1\" (see --help)").arg(command));
    ContactDocument document;
    int code = Ok;
    // The lock is for OUT, the file that gets written, and is taken before IN is read. When both
    // name the same file, the lock therefore covers the read as well.
    if (command == QLatin1String("resave")) {
        QString why;
        if (!document.holdWriterLock(w[2], kWriterWaitMs, &why))
            return fail(Unreadable, why);
    }
    if (!load(w[1], document, promptFor(options), &code))
        return code;
    const FolderTree& tree = document.tree();
    if (command == QLatin1String("info"))
        return commandInfo(tree);
    if (command == QLatin1String("dump"))
        return commandDump(tree);
    if (command == QLatin1String("check"))
        return commandCheck(w[1], tree);
    // Only resave gets this far. What was read from IN is written under the other name, so any
    // repair made while reading ends up in OUT.
    return CliSupport::reportSave(document.saveAs(w[2], false), w[2]);
}

} // namespace

} // namespace CliCommands
