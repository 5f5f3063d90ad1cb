/*
 * Wires the contact list, the record card and the folder focus controller to the window's
 * CommandHost. The parts don't call each other directly: signals carry a focused folder or contact
 * from one to the next, and changes end up in the document's record of changes followed by a
 * refresh of the command states. The list, the focus controller and the document share one bulk
 * update flag, so a bulk change started by one of them quiets the others. Around document saves,
 * additions and restores, the rows must be packed into the folder's block before they are dropped
 * or rebuilt.
 */
#include "ui/contacts/ContactsAttachment.h"

#include "core/card/CardTexts.h"
#include "core/document/ContactDocument.h"
#include "core/settings/SettingsStore.h"
#include "ui/card/CardPageList.h"
#include "ui/card/NotesView.h"
#include "ui/card/RecordCardController.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"
#include "ui/common/CommandHost.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/ShellEvents.h"
#include "ui/contacts/ContactActions.h"
#include "ui/contacts/ContactCommands.h"
#include "ui/contacts/ContactEditCommands.h"
#include "ui/contacts/ContactFilterAttachment.h"
#include "ui/contacts/ContactListPane.h"
#include "ui/contacts/ContactListView.h"
#include "ui/contacts/ContactRowMenu.h"
#include "ui/contacts/FolderFocusController.h"
#include "ui/contacts/RecordCardParts.h"

#include <QAction>

namespace {

constexpr int kNotesPage = 11;

// Tells the window's command-state refresh what the list holds.
class ListContactState final : public QObject, public CommandHost::ContactStateSource {
public:
    // The list owns this object as its QObject child, so the caller of new keeps no pointer for
    // deleting it.
    explicit ListContactState(ContactListView& list) : QObject(&list), m_list(list) {}
    CommandHost::ContactState contactState() const override {
        CommandHost::ContactState state;
        // Focus and selection are asked separately, because a row can stay the current one after
        // it has been deselected.
        state.hasFocusedContact = m_list.focusedContact() != nullptr;
        state.hasSelectedContact = m_list.hasSelectedContact();
        return state;
    }

private:
    ContactListView& m_list;
};

void recordChange(CommandHost& host, const QString& what) {
    // Recorded before the refresh, so that command states depending on the document's changes are
    // worked out from the new situation.
    host.document().recordChange(what);
    host.refreshCommandState();
}

ContactListPane* placeContactList(CommandHost& host) {
    auto* pane = new ContactListPane;
    ContactListView& list = pane->list();
    // Replaces the list's own private flag with the document's, and does so before the pane is
    // placed, so the list already obeys the shared flag when it appears in the window.
    list.setBulkUpdateFlag(host.document().bulkUpdate());
    list.setMessages(host.messages());
    host.placePane(CommandHost::Pane::ContactList, pane);
    return pane;
}

void connectFolderFocus(CommandHost& host, FolderFocusController& focus, RecordCardController& card) {
    QObject* window = host.window();
    QObject::connect(&focus, &FolderFocusController::welcomePanelShown, window,
                     [&host](bool shown) { host.showWelcomePanel(shown); });
    // The signal carries only a text, so the reason is recovered by comparing it with
    // emptyFolderText(); whatever else arrives counts as nothing selected. A reworded text for an
    // empty folder must therefore still come from that function.
    QObject::connect(&focus, &FolderFocusController::cardPlaceholderRequested, &card, [&card](const QString& text) {
        card.showEmptyCard(text == FolderFocusController::emptyFolderText() ? EmptyCardReason::NoContactsInFolder
                                                                            : EmptyCardReason::NothingSelected);
    });
    QObject::connect(
        &focus, &FolderFocusController::blockDamaged, window, [&host](const QString& folder, const QString& damage) {
            // Both values go into one arg() call, which fills the places in a single pass: a
            // folder named "A %2" keeps its name instead of having the damage text put into it.
            host.messages().notice(
                MessageKind::Error,
                QStringLiteral("The contacts of the folder \"%1\" could not all be read: %2").arg(folder, damage));
        });
    QObject::connect(&focus, &FolderFocusController::commandStateChanged, window,
                     [&host] { host.refreshCommandState(); });
    QObject::connect(&focus, &FolderFocusController::contactsModified, window,
                     [&host](const QString& what) { recordChange(host, what); });
    // Before every write the focused folder's rows go back into its block.
    QObject::connect(&host.document(), &ContactDocument::aboutToSave, &focus,
                     &FolderFocusController::packFocusedFolder);
    // Contacts added to the listed folder's block: the list packs before and shows them after.
    QObject::connect(&host.document(), &ContactDocument::contactsAboutToBeAdded, &focus, [&focus](Folder* folder) {
        if (folder == focus.listFolder())
            focus.packFocusedFolder();
    });
    // Entering the folder again clears the list and reads the block anew, without packing first.
    // Rows changed since the last pack survive only because contactsAboutToBeAdded has packed them
    // before.
    const auto showAgain = [&focus](Folder* folder) {
        if (folder == focus.listFolder())
            focus.folderFocusEntered(folder);
    };
    QObject::connect(&host.document(), &ContactDocument::contactsAdded, &focus, showAgain);
    // An undo or redo: the list lets go of its rows (packed already) and shows the focused folder's
    // contacts again once they are restored, those the step changed selected.
    QObject::connect(&host.document(), &ContactDocument::aboutToRestore, &focus, &FolderFocusController::dropList);
    QObject::connect(&host.document(), &ContactDocument::changeShown, &focus,
                     [&focus](Folder* folder, const std::vector<int>& places) {
                         // After dropList() no folder is listed, so the folder is entered first.
                         // If one is still listed, its rows stay and only the selection changes;
                         // selectStoredPlaces() itself ignores a folder that is not the listed
                         // one.
                         if (!focus.listFolder())
                             focus.folderFocusEntered(folder);
                         focus.selectStoredPlaces(folder, places);
                     });
}

void connectListToCard(CommandHost& host, ContactListView& list, const RecordCardParts& card) {
    QObject* window = host.window();
    RecordCardController* controller = card.controller;
    // A focused row that is not selected counts as no contact here, so the card stays empty after
    // the user deselects everything although the list still has a current row.
    controller->setFocusedContactSource(
        [&list]() -> ContactRecord* { return list.hasSelectedContact() ? list.focusedContact() : nullptr; });
    QObject::connect(&list, &ContactListView::focusedContactChanged, controller, [controller](ContactRecord* record) {
        if (record)
            controller->showContact(record);
        else
            controller->showEmptyCard(EmptyCardReason::NothingSelected);
    });
    QObject::connect(&list, &ContactListView::noRecordSelected, controller,
                     [controller] { controller->showEmptyCard(EmptyCardReason::NothingSelected); });
    QObject::connect(&list, &ContactListView::commandStateChanged, window, [&host] { host.refreshCommandState(); });
    QObject::connect(&list, &ContactListView::contactsModified, window,
                     [&host](const QString& what) { recordChange(host, what); });
    // After the command states.
    QObject::connect(&list, &ContactListView::contactsDeletedForGood, window, [&host](int count) {
        host.setStatusText(count == 1 ? QStringLiteral(" Deleted 1 contact - Ctrl+Z to undo")
                                      : QStringLiteral(" Deleted %1 contacts - Ctrl+Z to undo").arg(count));
    });
    CardPageList* pages = card.pageList;
    QObject::connect(&list, &ContactListView::notesColumnClicked, pages, [pages] { pages->focusPage(kNotesPage); });
    // The card has shown a contact, so its row may need redrawing. visualRect() covers just the
    // current cell; the rectangle takes its top and height but runs across the whole viewport, so
    // the other columns of the row are repainted too.
    QObject::connect(controller, &RecordCardController::contactShown, &list, [&host, &list](ContactRecord* record) {
        if (list.focusedContact() == record) {
            const QRect cell = list.visualRect(list.currentIndex());
            list.viewport()->update(QRect(0, cell.top(), list.viewport()->width(), cell.height()));
        }
        host.refreshCommandState();
    });
    // A theme can affect more than one row, so the whole viewport is repainted here.
    QObject::connect(controller, &RecordCardController::themeChanged, &list, [&host, &list] {
        list.viewport()->update();
        host.refreshCommandState();
    });
}

void followSettings(CommandHost& host, ContactListView& list, const RecordCardParts& card) {
    ShellEvents& events = host.events();
    SettingsStore& settings = host.settings();
    // The column layout and sort state come first, then the text order, which can sort the rows
    // again. The document is given the list's sort state last, so it gets the one just read and
    // not the previous one.
    QObject::connect(&events, &ShellEvents::settingsRead, &list, [&host, &settings, &list] {
        list.applySettings(settings);
        list.setTextOrder(settings.textOrder());
        list.setWarnIfDeleting(settings.warnIfDeleting);
        host.document().setListOrderToPrepare(list.sortState());
    });
    QObject::connect(&events, &ShellEvents::settingsStoring, &list,
                     [&list](SettingsStore& store) { list.storeSettings(store); });
    RecordCardController* controller = card.controller;
    // Unlike after settingsRead, the column layout and sort state are not taken from the settings
    // here, so what the user has arranged in the list since then stays. The repaint and the
    // renewed card bring the other changed settings into view.
    QObject::connect(&events, &ShellEvents::settingsApplied, &list, [&host, &settings, &list, controller] {
        list.setWarnIfDeleting(settings.warnIfDeleting);
        list.setTextOrder(settings.textOrder());
        host.document().setListOrderToPrepare(list.sortState());
        list.viewport()->update();
        controller->showFocusedContactAgain();
    });
    CardPageList* pages = card.pageList;
    QObject::connect(&events, &ShellEvents::startedUp, pages, [pages] { pages->focusPage(0); });
}

} // namespace

void attachContactsAndCard(CommandHost& host, const ContactActions& actions, const CardActions& cardActions,
                           const EditActions& edit, FolderTreeModel& navigator) {
    ContactListPane* pane = placeContactList(host);
    ContactListView* list = &pane->list();
    const RecordCardParts card = RecordCardParts::build(host, cardActions, edit);
    ContactDocument& document = host.document();
    // Takes the same flag that the list was given in placeContactList(); with a different one, its
    // quiet scopes would not reach the document. The window owns the controller.
    auto* focus =
        new FolderFocusController(document.tree(), *list, document.bulkUpdate(), host.messages(), host.window());
    // This only makes connections and emits nothing, so the controller's own signals can still be
    // connected afterwards without losing one.
    focus->followNavigator(navigator);
    connectFolderFocus(host, *focus, *card.controller);
    connectListToCard(host, *list, card);
    attachContactFilter(host, *actions.filterContacts, *pane, *focus);
    ContactCommands::connect(host, actions, *list, *focus);
    new ContactEditCommands(host, actions, *list, *focus, *card.controller, list);
    // Both the menu object and its QMenu get the list as parent and are destroyed with it.
    auto* rowMenu = new ContactRowMenu(actions, edit, list);
    QObject::connect(list, &ContactListView::rowMenuRequested, rowMenu, &ContactRowMenu::popUp);
    host.setContactStateSource(new ListContactState(*list));
    followSettings(host, *list, card);
}
