#include "ui/contacts/ContactsAttachment.h"

#include "core/card/CardTexts.h"
#include "ui/card/CardPageList.h"
#include "ui/card/NotesView.h"
#include "ui/card/RecordCardController.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"
#include "ui/contacts/ContactCommands.h"
#include "ui/contacts/ContactListView.h"
#include "ui/contacts/ContactRowMenu.h"
#include "ui/contacts/FolderFocusController.h"
#include "ui/contacts/RecordCardParts.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/common/DynaMess.h"
#include "ui/shell/WelcomePanel.h"

#include <QAction>
#include <QStackedWidget>

namespace {

constexpr int kNotesPage = 11;

// Runs what was set before, then the addition: several parts may serve the same hook.
template <typename Hook, typename Addition> void chainHook(Hook& hook, Addition addition) {
    hook = [before = hook, addition = std::move(addition)](auto&... args) {
        if (before)
            before(args...);
        addition(args...);
    };
}

ContactListView* placeContactList(AddressBookForm& form) {
    auto* list = new ContactListView;
    list->setBulkUpdateFlag(form.bulkUpdate());
    form.replacePane(form.panes().vdt, list);
    return list;
}

void connectFolderFocus(AddressBookForm& form, FolderFocusController& focus, RecordCardController& card) {
    MainPanes& panes = form.panes();
    QObject::connect(&focus, &FolderFocusController::welcomePanelShown, &form, [&panes](bool shown) {
        panes.contactSide->setCurrentWidget(shown ? static_cast<QWidget*>(panes.welcome) : panes.contactPane);
    });
    QObject::connect(&focus, &FolderFocusController::cardPlaceholderRequested, &card, [&card](const QString& text) {
        card.showEmptyCard(text == FolderFocusController::emptyFolderText() ? EmptyCardReason::NoContactsInFolder
                                                                            : EmptyCardReason::NothingSelected);
    });
    QObject::connect(
        &focus, &FolderFocusController::blockDamaged, &form, [](const QString& folder, const QString& damage) {
            DynaMess::notice(
                MessageKind::Error,
                QStringLiteral("The contacts of the folder \"%1\" could not all be read: %2").arg(folder, damage));
        });
    QObject::connect(&focus, &FolderFocusController::commandStateChanged, &form, &AddressBookForm::refreshCommandState);
    QObject::connect(&focus, &FolderFocusController::contactsModified, &form, [&form] {
        form.setModified(true);
        form.refreshCommandState();
    });
}

void connectListToCard(AddressBookForm& form, ContactListView& list, const RecordCardParts& card) {
    RecordCardController* controller = card.controller;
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
    QObject::connect(&list, &ContactListView::commandStateChanged, &form, &AddressBookForm::refreshCommandState);
    QObject::connect(&list, &ContactListView::contactsModified, &form, [&form] {
        form.setModified(true);
        form.refreshCommandState();
    });
    CardPageList* pages = card.pageList;
    QObject::connect(&list, &ContactListView::notesColumnClicked, pages, [pages] { pages->focusPage(kNotesPage); });
    QObject::connect(controller, &RecordCardController::contactShown, &list, [&form, &list](ContactRecord* record) {
        if (list.focusedContact() == record) {
            const QRect cell = list.visualRect(list.currentIndex());
            list.viewport()->update(QRect(0, cell.top(), list.viewport()->width(), cell.height()));
        }
        form.refreshCommandState();
    });
    QObject::connect(controller, &RecordCardController::themeChanged, &list, [&form, &list] {
        list.viewport()->update();
        form.refreshCommandState();
    });
    // The Edit menu's Copy takes the selected text of whichever card view has the keyboard focus.
    RecordCardPane* pane = card.pane;
    QObject::connect(form.actions().copy, &QAction::triggered, pane, [pane] {
        if (pane->cardView()->hasFocus())
            pane->cardView()->copy();
        else if (pane->notesView()->hasFocus())
            pane->notesView()->copy();
    });
}

void setHooks(AddressBookForm& form, ContactListView& list, FolderFocusController& focus, const RecordCardParts& card) {
    AddressBookForm::Hooks& hooks = form.hooks();
    hooks.packFocusedFolder = [&focus] { focus.packFocusedFolder(); };
    hooks.contactState = [&list] {
        AddressBookForm::ContactState state;
        state.hasFocusedContact = list.focusedContact() != nullptr;
        state.hasSelectedContact = list.hasSelectedContact();
        return state;
    };
    chainHook(hooks.settingsRead, [&form, &list] {
        list.applySettings(form.settings());
        list.setWarnIfDeleting(form.settings().warnIfDeleting);
    });
    chainHook(hooks.storeSettings, [&list](SettingsStore& settings) { list.storeSettings(settings); });
    RecordCardController* controller = card.controller;
    chainHook(hooks.settingsApplied, [&form, &list, controller] {
        list.setWarnIfDeleting(form.settings().warnIfDeleting);
        controller->showFocusedContactAgain();
    });
    CardPageList* pages = card.pageList;
    chainHook(hooks.showFirstPage, [pages] { pages->focusPage(0); });
}

} // namespace

void attachContactsAndCard(AddressBookForm& form) {
    ContactListView* list = placeContactList(form);
    const RecordCardParts card = RecordCardParts::build(form);
    auto* focus = new FolderFocusController(form.folderTree(), *list, form.bulkUpdate(), &form);
    focus->followNavigator(*form.folderModel());
    connectFolderFocus(form, *focus, *card.controller);
    connectListToCard(form, *list, card);
    ContactCommands::connect(form, *list, *focus);
    auto* rowMenu = new ContactRowMenu(form.actions(), list);
    QObject::connect(list, &ContactListView::rowMenuRequested, rowMenu, &ContactRowMenu::popUp);
    setHooks(form, *list, *focus, card);
}
