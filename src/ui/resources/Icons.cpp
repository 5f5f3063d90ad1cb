/*
 * Hands out the program's icons by command, number, message kind or look. Commands and messages
 * prefer the desktop theme's picture and fall back on the compiled-in one; the other lookups use
 * compiled-in pictures alone. Those all come through shipped(), which caches them by path. Paths
 * are made by resourceFile(), whose first call also registers the resources, so nothing here
 * should build a resource path without it.
 */
#include "ui/resources/Icons.h"

#include <QFile>
#include <QHash>
#include <QString>

#include <iterator>

// The pictures are compiled into the windows' static library; this reference keeps the linker from
// leaving their resource object out of the program.
static void registerPictures() {
    // This macro cannot be used inside a namespace, which is why the function stands outside
    // Icons.
    Q_INIT_RESOURCE(icons);
}

namespace Icons {

namespace {

// A row is found by its position, not by searching for its name; the name is there for the
// compile-time check.
struct Command {
    Name name;
    const char* file;      // icons/commands/<file>.svg
    const char* themeName; // the freedesktop icon name, or none where no standard name fits
};

constexpr Command kCommands[] = {
    {Name::Application, "application", nullptr},
    {Name::NewFile, "new-file", "document-new"},
    {Name::OpenFile, "open-file", "document-open"},
    {Name::Save, "save", "document-save"},
    {Name::SaveAs, "save-as", "document-save-as"},
    {Name::Password, "password", "dialog-password"},
    {Name::Import, "import", nullptr},
    {Name::Print, "print", "document-print"},
    {Name::PrinterSetup, "printer-setup", "document-page-setup"},
    {Name::Exit, "exit", "application-exit"},
    {Name::Cut, "cut", "edit-cut"},
    {Name::Copy, "copy", "edit-copy"},
    {Name::Paste, "paste", "edit-paste"},
    {Name::Settings, "settings", "preferences-system"},
    {Name::Tooltips, "tooltips", nullptr},
    {Name::HorizontalView, "horizontal-view", nullptr},
    {Name::VerticalView, "vertical-view", nullptr},
    {Name::Help, "help", "help-contents"},
    {Name::Website, "website", "internet-web-browser"},
    {Name::Email, "email", "mail-send"},
    {Name::Tips, "tips", nullptr},
    {Name::About, "about", "help-about"},
    {Name::AddFolder, "add-folder", "folder-new"},
    {Name::AddSubFolder, "add-sub-folder", nullptr},
    {Name::RenameFolder, "rename-folder", nullptr},
    {Name::DeleteFolder, "delete-folder", nullptr},
    {Name::FolderIcon, "folder-icon", nullptr},
    {Name::FolderFlag, "folder-flag", nullptr},
    {Name::FolderColour, "folder-colour", nullptr},
    {Name::AddContact, "add-contact", "contact-new"},
    {Name::EditContact, "edit-contact", nullptr},
    {Name::DeleteContact, "delete-contact", "edit-delete"},
    {Name::ComposeMail, "compose-mail", "mail-message-new"},
    {Name::MoveUp, "move-up", "go-up"},
    {Name::MoveDown, "move-down", "go-down"},
    {Name::Details, "details", "document-properties"},
    {Name::Columns, "columns", nullptr},
    {Name::FirstImage, "first-image", "go-first"},
    {Name::PreviousImage, "previous-image", "go-previous"},
    {Name::NextImage, "next-image", "go-next"},
    {Name::LastImage, "last-image", "go-last"},
    {Name::AddImage, "add-image", "list-add"},
    {Name::RemoveImage, "remove-image", "list-remove"},
    {Name::ImageViewer, "image-viewer", nullptr},
    {Name::Search, "search", "edit-find"},
    {Name::FindFirst, "find-first", nullptr},
    {Name::FindNext, "find-next", nullptr},
    {Name::ClearSearch, "clear-search", "edit-clear"},
    {Name::Theme, "theme", "preferences-desktop-theme"},
    {Name::Page, "page", nullptr},
    {Name::Notes, "notes", nullptr},
    {Name::Contacts, "contacts", "x-office-address-book"},
    {Name::Tools, "tools", "applications-utilities"},
};

constexpr bool eachNameInItsRow() {
    for (std::size_t i = 0; i < std::size(kCommands); ++i)
        if (kCommands[i].name != static_cast<Name>(i))
            return false;
    // Name::Tools stands for the last enumerator. A name added after it has to take its place
    // here, or the check would miss the row it needs.
    return std::size(kCommands) == static_cast<std::size_t>(Name::Tools) + 1;
}
static_assert(eachNameInItsRow(), "kCommands has one row per Name, in the order of the enum");

QString resourceFile(const QString& path) {
    // The comma expression registers the pictures once, on the first call, before the returned
    // path can be used.
    [[maybe_unused]] static const bool registered = (registerPictures(), true);
    return QStringLiteral(":/icons/%1.svg").arg(path);
}

// Our own picture icons/<path>.svg, loaded once.
QIcon shipped(const QString& path) {
    // One cache for all folders of pictures, keyed by path such as "commands/save". It has no
    // lock, so calls belong on the GUI thread, where pixmaps live anyway.
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(path);
    if (it == cache.cend())
        it = cache.insert(path, QIcon(resourceFile(path)));
    return *it;
}

// The theme's picture of that name when the theme has one, else ours. Qt keeps the theme's answers
// and follows a change of theme by itself.
QIcon themed(const char* themeName, const QIcon& own) {
    return themeName ? QIcon::fromTheme(QLatin1StringView(themeName), own) : own;
}

// Bypasses the theme: Name::Save gives commands/save whatever the desktop offers. icon() uses it
// as the fallback, listImage() as the answer.
QIcon ownCommand(Name name) {
    return shipped(QStringLiteral("commands/") + QLatin1StringView(kCommands[static_cast<int>(name)].file));
}

QIcon numbered(const char* folder, int n) {
    // Pads to two digits, so folder 7 is read from folders/07.
    return shipped(QStringLiteral("%1/%2").arg(QLatin1StringView(folder)).arg(n, 2, 10, QLatin1Char('0')));
}

} // namespace

QIcon icon(Name name) {
    return themed(kCommands[static_cast<int>(name)].themeName, ownCommand(name));
}

QIcon folder(int index) {
    // A folder always gets a picture: a number out of range falls back to 1, while 0 is a valid
    // choice.
    if (index < 0 || index >= kFolderIconCount)
        index = 1;
    return numbered("folders", index);
}

QIcon flag(int picture) {
    // Here a number out of range, such as -1, means no flag and gives an empty icon.
    if (picture < 0 || picture >= kFlagCount)
        return {};
    return numbered("flags", picture);
}

// Always ours, never the theme's: the windows that name these numbers were laid out around them.
QIcon listImage(int index) {
    // Six numbers share a command's picture, the next group has files of its own under list, and
    // any other number gives an empty icon.
    switch (index) {
    case 43:
        return ownCommand(Name::NextImage);
    case 44:
        return ownCommand(Name::PreviousImage);
    case 58:
        return ownCommand(Name::ImageViewer);
    case 59:
        return ownCommand(Name::Notes);
    case 61:
        return ownCommand(Name::MoveUp);
    case 62:
        return ownCommand(Name::MoveDown);
    case 46:
    case 47:
    case 48:
    case 49:
    case 60:
    case 63:
    case 64:
    case 65:
    case 66:
    case 67:
    case 68:
        return numbered("list", index);
    default:
        return {};
    }
}

QPixmap messageKind(MessageKind kind, int size) {
    // The starting values are the question's, so Confirmation has nothing to set.
    const char* file = "question";
    const char* themeName = "dialog-question";
    switch (kind) {
    case MessageKind::Warning:
        file = "warning";
        themeName = "dialog-warning";
        break;
    case MessageKind::Error:
        file = "error";
        themeName = "dialog-error";
        break;
    case MessageKind::Information:
        file = "information";
        themeName = "dialog-information";
        break;
    case MessageKind::Confirmation:
        break;
    }
    const QIcon own = shipped(QStringLiteral("messages/") + QLatin1StringView(file));
    return themed(themeName, own).pixmap(size, size);
}

QIcon cardPage(QLatin1StringView look) {
    const QString path = QStringLiteral("pages/") + look;
    // An unknown look gives an empty icon and never enters the cache.
    return QFile::exists(resourceFile(path)) ? shipped(path) : QIcon();
}

} // namespace Icons
