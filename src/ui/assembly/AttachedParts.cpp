#include "ui/assembly/AttachedParts.h"

#include "ui/clipboard/ClipboardAttachment.h"
#include "ui/common/FileChooser.h"
#include "ui/contacts/ContactsAttachment.h"
#include "ui/contacts/ImagePaneAttachment.h"
#include "ui/duplicates/DuplicatesAttachment.h"
#include "ui/import/CsvExportAttachment.h"
#include "ui/import/ImportAttachment.h"
#include "ui/navigator/NavigatorCommandsAttachment.h"
#include "ui/search/SearchAttachment.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/DateRemindersAttachment.h"
#include "ui/shell/FileCommandsAttachment.h"
#include "ui/shell/MainPanes.h"
#include "ui/shell/UndoCommands.h"
#include "ui/shell/UpcomingAttachment.h"
#include "ui/sync/KeychainPasswordSource.h"
#include "ui/sync/SyncAttachment.h"
#include "ui/vcard/VCardAttachment.h"

namespace AttachedParts {

FolderTreeModel* navigator(AddressBookForm& form) {
    return attachNavigator(form, form.actions(), form.actions());
}

void contactsAndCard(AddressBookForm& form, FolderTreeModel& navigator) {
    MainActions& actions = form.actions();
    attachContactsAndCard(form, actions, actions, actions, navigator);
}

void clipboard(AddressBookForm& form, FolderTreeModel& navigator) {
    attachClipboard(form, form.actions(), navigator);
}

void imagePane(AddressBookForm& form) {
    attachImagePane(form, form.actions());
}

void search(AddressBookForm& form, FolderTreeModel& navigator) {
    attachSearch(form, form.actions(), navigator, *form.panes().searchBox, *form.panes().searchScope);
}

FileCommands* fileCommands(AddressBookForm& form) {
    return attachFileCommands(form, form.actions());
}

SyncController* sync(AddressBookForm& form, PasswordSource& passwords) {
    MainActions& actions = form.actions();
    return attachSync(form, {actions.syncAccount, actions.syncNow, actions.syncFolder}, passwords);
}

} // namespace AttachedParts

// The order matters: the contact list takes its settings at start before the last file is opened.
FileCommands* attachParts(AddressBookForm& form) {
    FolderTreeModel* navigator = AttachedParts::navigator(form);
    AttachedParts::contactsAndCard(form, *navigator);
    AttachedParts::clipboard(form, *navigator);
    AttachedParts::imagePane(form);
    AttachedParts::search(form, *navigator);
    FileCommands* files = AttachedParts::fileCommands(form);
    MainActions& actions = form.actions();
    const FileChooser chooser = FileChooser::standard(&form);
    attachImport(form, *actions.importCsv, chooser);
    attachCsvExport(form, *actions.exportCsv, chooser);
    attachVCard(form, *actions.exportVCard, *actions.importVCard, chooser);
    new UndoCommands(form, actions);
    attachUpcoming(form, *actions.showUpcoming, *form.panes().welcome);
    attachDuplicates(form, *actions.findDuplicates);
    attachDateReminders(form, *actions.showUpcoming, *form.trayIcon());
    AttachedParts::sync(form, *new KeychainPasswordSource(&form));
    form.panes().chainTabOrder();
    return files;
}
