/*
 * Takes one sync through a fixed order: the words are parsed, the contact file is loaded, the
 * password is read, the address book is found, FolderSync works on the loaded document, and only
 * then is the file saved. A step that fails ends the run with its exit code, so the save is
 * reached only after a sync without refusal or failure. Server errors travel as the failure half
 * of a DavResult from the client through addressBookOf to sync, where failure() turns them into a
 * message and an exit code.
 */
#include "cli/SyncCommand.h"

#include "cli/CliCommands.h"
#include "cli/CliSupport.h"
#include "core/document/ContactDocument.h"
#include "core/settings/AppPaths.h"
#include "core/sync/CardDavClient.h"
#include "core/sync/FolderSync.h"

#include <cstdio>

namespace SyncCommand {

namespace {

using CliSupport::fail;

// The -1 means that no folder was given. Together with the empty url and user it lets parse tell a
// missing option from a given one.
struct Request {
    QString file;
    qint32 folderId = -1;
    QString url;
    QString user;
};

// Takes the file first and the options after it in any order. Gives nullopt for wrong input
// without saying which word was wrong, so run answers with one general message.
std::optional<Request> parse(const QStringList& words) {
    // Eight words are the file, three options with a value each and the flag: 1 + 6 + 1. With the
    // count fixed, an option given twice leaves no room for another one, which then keeps its
    // unset value and is refused below.
    if (words.size() != 8 || !words.contains(QLatin1String("--server-password-stdin")))
        return std::nullopt;
    Request request;
    request.file = words[0];
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == QLatin1String("--server-password-stdin"))
            continue;
        if (i + 1 >= words.size())
            return std::nullopt;
        // The increment consumes the value together with its option, so the loop goes on at the
        // next option.
        const QString& value = words[++i];
        bool ok = true;
        if (word == QLatin1String("--folder"))
            request.folderId = value.toInt(&ok);
        else if (word == QLatin1String("--url"))
            request.url = value;
        else if (word == QLatin1String("--user"))
            request.user = value;
        else
            return std::nullopt;
        // Only --folder can clear ok: toInt fails on text such as "abc" or a number outside the
        // int range.
        if (!ok)
            return std::nullopt;
    }
    if (request.folderId < 0 || request.url.isEmpty() || request.user.isEmpty())
        return std::nullopt;
    return request;
}

// A refused login gets the same exit code as a wrong file password; other kinds of failure share
// the code for unreadable input.
int failure(const DavFailure& failure) {
    return fail(failure.kind == DavFailure::Kind::Credentials ? CliCommands::WrongPassword : CliCommands::Unreadable,
                failure.message + QStringLiteral("; the file was left as it was"));
}

// The address book itself, or, for a plain host or a server's root, the only one the user has there.
DavResult<QUrl> addressBookOf(CardDavClient& client, const QString& given) {
    const QUrl url = CardDavClient::serviceUrl(given);
    DavResult<QUrl> result;
    if (url.path().size() > 1) {
        result.value = url;
        return result;
    }
    const DavResult<QUrl> home = client.discoverHome(given);
    // When discovery fails, its failure is passed on in an empty list result, so the code below
    // has a single failure to look at.
    const DavResult<std::vector<DavAddressBook>> books =
        home.ok() ? client.listAddressBooks(home.value) : DavResult<std::vector<DavAddressBook>>{{}, home.failure};
    result.failure = books.failure;
    // Exactly one book is needed to choose without asking. None, or several, becomes a failure of
    // its own, and for several the message lists their addresses so that one can be given with
    // --url.
    if (books.ok() && books.value.size() != 1) {
        QStringList urls;
        for (const DavAddressBook& book : books.value)
            urls << book.url.toString();
        result.failure = {DavFailure::Kind::Server, 0,
                          urls.isEmpty() ? QStringLiteral("%1 offers no address book").arg(given)
                                         : QStringLiteral("%1 offers several address books; name one with --url: %2")
                                               .arg(given, urls.join(QLatin1String(", ")))};
    } else if (books.ok()) {
        result.value = books.value.front().url;
    }
    return result;
}

int sync(ContactDocument& document, const Request& request, QString password) {
    // The folder is looked up before the client is created, so a wrong id ends the command without
    // contacting the server.
    Folder* folder = CliSupport::folderWithId(document.tree(), request.folderId);
    if (!folder)
        return fail(CliCommands::Usage,
                    QStringLiteral("%1 has no folder with id %2").arg(document.fileName()).arg(request.folderId));
    CardDavClient client(request.user, password);
    password.fill(QLatin1Char(' '));
    const DavResult<QUrl> book = addressBookOf(client, request.url);
    if (!book.ok())
        return failure(book.failure);
    FolderSync folderSync(document, client, AppPaths::imagesFolder());
    const FolderSync::Report report = folderSync.run(*folder, book.value, request.user);
    // A refusal is told apart from a server failure and shown in the report's own words, without
    // the text that failure() adds.
    if (!report.refusal.isEmpty())
        return fail(CliCommands::Unreadable, report.refusal);
    if (!report.ok())
        return failure(report.failure);
    // A sync that changed nothing leaves the file alone, backups and all.
    if (document.isModified())
        if (const int code = CliSupport::saveAsSettingsSay(document); code != CliCommands::Ok)
            return code;
    std::printf("synced with %s: received %d, sent %d, deleted here %d, deleted on the server %d, conflicts %d, "
                "postponed %d (%d requests)\n",
                qPrintable(book.value.toDisplayString(QUrl::RemoveUserInfo)), report.received, report.sent,
                report.deletedHere, report.deletedThere, report.conflicts, report.postponed,
                int(client.requestLog().size()));
    return CliCommands::Ok;
}

} // namespace

int run(const QStringList& arguments, const CardCommand::FileLoader& load) {
    const std::optional<Request> request = parse(arguments);
    if (!request)
        return fail(CliCommands::Usage,
                    QStringLiteral("sync needs a contact file, --folder ID, --url BOOK, --user NAME "
                                   "and --server-password-stdin (see --help)"));
    ContactDocument document;
    int code = CliCommands::Ok;
    if (!load(request->file, document, &code))
        return code;
    // The password line is read only here, after the file has loaded, so wrong arguments or an
    // unreadable file end the command before this read.
    return sync(document, *request, CliSupport::passwordLine());
}

} // namespace SyncCommand
