#include "ui/assembly/AttachedParts.h"

#include "ui/clipboard/ClipboardAttachment.h"
#include "ui/contacts/ContactsAttachment.h"
#include "ui/import/ImportAttachment.h"
#include "ui/navigator/NavigatorCommandsAttachment.h"
#include "ui/pictures/ImagePaneAttachment.h"
#include "ui/search/SearchAttachment.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/FileCommandsAttachment.h"
#include "ui/shell/MainPanes.h"
#include "ui/vcard/VCardAttachment.h"

// The order matters: the contact list takes its settings at start before the last file is opened.
FileCommands* attachParts(AddressBookForm& form) {
    FolderTreeModel* navigator = attachNavigator(form);
    attachContactsAndCard(form, *navigator);
    attachClipboard(form, *navigator);
    attachImagePane(form);
    attachSearch(form, *navigator, *form.panes().searchBox, *form.panes().searchScope);
    FileCommands* files = attachFileCommands(form);
    attachImport(form);
    attachVCard(form);
    form.panes().chainTabOrder();
    return files;
}
