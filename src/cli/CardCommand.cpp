/*
 * Prints one card page of one contact to standard output. run turns the words into a Request, has
 * the caller's loader fill a document, finds the folder and unpacks its contacts, then hands the
 * chosen one to render, which adds the settings and the theme. Each stage needs the one before it,
 * and the first that fails prints its reason and gives the exit code. The page alone goes to
 * standard output; warnings go to standard error.
 */
#include "cli/CardCommand.h"

#include "cli/CliCommands.h"
#include "cli/CliSupport.h"
#include "core/card/CardPageRenderer.h"
#include "core/card/CardPages.h"
#include "core/card/NotesDocument.h"
#include "core/document/ContactDocument.h"
#include "core/model/FolderContactBlock.h"
#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"

#include <cstdio>
#include <optional>

namespace CardCommand {

namespace {

// The defaults 0 for contact and -1 for page lie outside the accepted values, so parse can tell
// that an option was not given. A folder id has no such spare value, hence haveFolder in parse.
struct Request {
    QString file;
    qint32 folderId = 0;
    int contact = 0; // from 1
    int page = -1;
    std::optional<QString> theme;
};

using CliSupport::fail;

// Fills the request from the words; the reason when they do not make one.
QString parse(const QStringList& words, Request& request) {
    if (words.isEmpty() || words.first().startsWith(QLatin1String("--")))
        return QStringLiteral("card needs a contact file (see --help)");
    request.file = words.first();
    bool haveFolder = false;
    // Options come in pairs, so the loop steps by two: in "FILE --folder 3 --page Home" it stops
    // at the words 1 and 3. An option given twice keeps its last value.
    for (qsizetype i = 1; i < words.size(); i += 2) {
        const QString& option = words[i];
        if (i + 1 >= words.size())
            return QStringLiteral("%1 needs a value").arg(option);
        const QString& value = words[i + 1];
        bool ok = true;
        if (option == QLatin1String("--folder")) {
            request.folderId = value.toInt(&ok);
            haveFolder = ok;
        } else if (option == QLatin1String("--contact")) {
            request.contact = value.toInt(&ok);
            ok = ok && request.contact >= 1;
        } else if (option == QLatin1String("--page")) {
            request.page = CardPages::pageFileIndex(value);
            ok = request.page >= 0;
        } else if (option == QLatin1String("--theme")) {
            request.theme = value;
        } else {
            return QStringLiteral("unknown option \"%1\" for card (see --help)").arg(option);
        }
        if (!ok)
            return QStringLiteral("\"%1\" is no value for %2 (see --help)").arg(value, option);
    }
    if (!haveFolder || request.contact == 0 || request.page < 0)
        return QStringLiteral("card needs --folder, --contact and --page (see --help)");
    return {};
}

// The data root made ready as the program makes it at start: a root it never started in gets the
// shipped themes.
void prepareDataRoot() {
    const AppPaths::InstallResult prepared = AppPaths::prepareDataRoot();
    for (const QString& missing : prepared.failed)
        std::fprintf(stderr, "quorvin-cli: %s could not be made\n", qPrintable(missing));
}

int render(const Request& request, ContactRecord& record) {
    prepareDataRoot();
    // Settings that cannot be read are only warned about; the page is still rendered with what the
    // store holds.
    SettingsStore store;
    if (!store.read())
        std::fprintf(stderr, "quorvin-cli: %s\n", qPrintable(store.errorString()));
    // Showing a contact measures its notes again, so the card shows what the program would.
    if (const std::optional<int> notes = NotesDocument::measure(record.list(ListSlot::Notes)))
        record.setInteger("NumOfNotes", *notes);
    FocusedContactDetails details;
    details.load(record);
    const CardSettings settings = CardSettings::of(store);
    const QString theme = request.theme.value_or(store.themeName);
    const RenderedCardPage page =
        CardPageRenderer::render(AppPaths::themesFolder(), theme, request.page, {record, details, settings});
    if (!page.found)
        return fail(CliCommands::Unreadable, QStringLiteral("the page file %1 cannot be found").arg(page.pageFilePath));
    const QByteArray html = page.html.toUtf8();
    // Written as bytes with their length, so the page stays UTF-8 whatever the locale, with no
    // line end added.
    std::fwrite(html.constData(), 1, static_cast<std::size_t>(html.size()), stdout);
    return CliCommands::Ok;
}

} // namespace

int run(const QStringList& arguments, const FileLoader& load) {
    Request request;
    const QString wrong = parse(arguments, request);
    if (!wrong.isEmpty())
        return fail(CliCommands::Usage, wrong);
    ContactDocument document;
    int code = CliCommands::Ok;
    // The loader has already printed the reason, so only its code is passed on.
    if (!load(request.file, document, &code))
        return code;
    const FolderTree& tree = document.tree();
    const Folder* folder = CliSupport::folderWithId(tree, request.folderId);
    if (!folder)
        return fail(CliCommands::Usage,
                    QStringLiteral("%1 has no folder with id %2").arg(request.file).arg(request.folderId));
    FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(*folder);
    // parse has refused places below 1, so only the upper end is checked here. Place 3 is index 2
    // in the unpacked contacts.
    if (request.contact > static_cast<int>(unpacked.contacts.size()))
        return fail(CliCommands::Usage, QStringLiteral("folder %1 holds %2 readable contacts, not %3")
                                            .arg(request.folderId)
                                            .arg(unpacked.contacts.size())
                                            .arg(request.contact));
    return render(request, unpacked.contacts[static_cast<std::size_t>(request.contact - 1)]);
}

} // namespace CardCommand
