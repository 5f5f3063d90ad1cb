/*
 * Adds and edits contacts through the modal editor. Both paths fill a ContactWorkCopy, let m_run
 * show an ItemForm over it and write into a real record only once the form is accepted; a
 * PictureStaging goes along and is stored or cancelled to match. showStoredContact() then sorts
 * the list, focuses the record and records the change, while reportStaging() tells the user about
 * pictures that went wrong.
 */
#include "ui/contacts/ContactEditCommands.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/contacts/PictureStaging.h"
#include "core/document/ContactDocument.h"
#include "core/model/Folder.h"
#include "core/settings/SettingsStore.h"
#include "core/undo/PictureHold.h"
#include "ui/card/RecordCardController.h"
#include "ui/common/CommandHost.h"
#include "ui/common/MessagePresenter.h"
#include "ui/contacts/ContactActions.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/contacts/FolderFocusController.h"
#include "ui/contacts/SharedPictures.h"
#include "ui/editor/ItemForm.h"

#include <QAction>

namespace {

// Compares addresses, not contents, so the record must be the very object the model holds. Gives
// -1 when no row has it.
int rowOf(const ContactListModel& contacts, const ContactRecord* record) {
    for (int row = 0; row < contacts.contactCount(); ++row)
        if (contacts.builtRecord(row) == record)
            return row;
    return -1;
}

} // namespace

ContactEditCommands::ContactEditCommands(CommandHost& host, const ContactActions& actions, ContactListView& list,
                                         FolderFocusController& focus, RecordCardController& card, QObject* parent)
    : QObject(parent), m_host(host), m_list(list), m_focus(focus), m_card(card), m_run([](ItemForm& form) {
          // exec() runs an event loop of its own, so the list can change before it returns;
          // editContact() checks for that.
          const int result = form.exec();
          // The keyboard goes back to the main window also where no window manager hands it back.
          if (QWidget* owner = form.parentWidget())
              owner->activateWindow();
          return result;
      }) {
    connect(actions.addContact, &QAction::triggered, this, &ContactEditCommands::addContact);
    connect(actions.editContact, &QAction::triggered, this, &ContactEditCommands::editContact);
    // The list's own request ends in the same slot as the action, so both pass the same checks.
    connect(&list, &ContactListView::editRequested, this, &ContactEditCommands::editContact);
}

void ContactEditCommands::addContact() {
    Folder* folder = m_focus.listFolder();
    if (!folder)
        return;
    // Asked before the editor opens, so that nobody fills in a form that could not be saved.
    if (!m_focus.listTakesContacts()) {
        m_host.messages().notice(MessageKind::Error,
                                 QStringLiteral("No contact can be added to the folder \"%1\" while its contacts "
                                                "cannot be read.")
                                     .arg(folder->record.name()));
        return;
    }
    ContactWorkCopy copy;
    copy.setDateAdded(QDate::currentDate());
    copy.setCurrency(m_host.settings().defCurrencySymbol);
    PictureStaging staging;
    ItemForm form(copy, m_host.messages(), m_host.settings(), staging.stagingFolder(), m_host.window());
    // Any result but Accepted is a cancel. The list has not been touched yet, so only the staged
    // pictures need undoing.
    if (m_run(form) != QDialog::Accepted) {
        reportStaging(staging.cancelAfterAdd(copy));
        return;
    }
    ContactRecord record;
    copy.storeInto(record, StoreMode::Add, QDateTime::currentDateTime(), folder->record.folderId());
    reportStaging(staging.storeOnOk(copy, record));
    ContactListModel& contacts = *m_list.contacts();
    // The local record is moved from here on; `added` is the model's own. The model holds each
    // record on the heap, so the pointer outlasts the sorting in showStoredContact().
    ContactRecord* added = contacts.contact(contacts.appendContact(std::move(record)));
    m_list.clearSelection();
    showStoredContact(added, QStringLiteral("Add contact"));
    // Only adding changes the folder's count; editContact() has no such step.
    m_focus.raiseCount();
}

void ContactEditCommands::editContact() {
    ContactRecord* record = m_list.focusedContact();
    if (!record)
        return;
    ContactWorkCopy copy = ContactWorkCopy::load(*record);
    copy.setCurrentPage(m_card.currentPage());
    PictureStaging staging;
    reportStaging(staging.openForEdit(*record, copy));
    const ContactRecord before = *record; // what a cancelled edit puts the pictures back by
    ItemForm form(copy, m_host.messages(), m_host.settings(), staging.stagingFolder(), m_host.window());
    const bool saved = m_run(form) == QDialog::Accepted;
    // The editor is modal, yet the row is checked again: nothing is written into a record that is gone.
    if (!saved || m_list.focusedContact() != record) {
        reportStaging(staging.cancelAfterEdit(before, copy));
        return;
    }
    // Written into the existing record, so its row and the pointers to it stay valid.
    copy.storeInto(*record, StoreMode::Edit, QDateTime::currentDateTime());
    record->ensureUid(); // a contact of an older file gains the identity other programs know it by
    // Removed pictures wait in a hold while the edit can be undone.
    auto removed = std::make_shared<PictureHold>(staging.imagesFolder());
    reportStaging(staging.storeOnOk(
        copy, *record,
        [this, record](const QString& name) {
            return pictureNamedByAnother(*m_list.contacts(), m_focus.listFolder(), m_host.document().tree(), name,
                                         record);
        },
        removed.get()));
    // The hold passes to the recorded change and lives as long as that keeps it.
    showStoredContact(record, QStringLiteral("Edit contact"), std::move(removed));
}

// Sorts the list, focuses the stored contact's row in the middle of the view (which shows its card)
// and marks the file modified.
void ContactEditCommands::showStoredContact(ContactRecord* record, const QString& what,
                                            std::shared_ptr<PictureHold> pictures) {
    // No repainting while the rows change places. The row is looked up only after the sort, since
    // the contact may have moved.
    m_list.setUpdatesEnabled(false);
    m_list.sortContacts();
    m_list.setUpdatesEnabled(true);
    m_list.focusRow(rowOf(*m_list.contacts(), record), QAbstractItemView::PositionAtCenter);
    m_list.viewport()->update();
    m_host.document().recordChange(what, std::move(pictures));
    m_host.refreshCommandState();
}

// Silent on success. Otherwise either the folder could not be made, or single files failed and are
// listed one to a line.
void ContactEditCommands::reportStaging(const StagingOutcome& outcome) {
    if (outcome.ok())
        return;
    QString text = outcome.folderReady
                       ? QStringLiteral("Some picture files of this contact could not be moved:\n%1\n\nThey were left "
                                        "where they were.")
                             .arg(outcome.failedFiles.join(QLatin1Char('\n')))
                       : QStringLiteral("The pictures folder could not be created, so the contact's pictures were "
                                        "left out.");
    m_host.messages().notice(MessageKind::Warning, text);
}
