/*
 * Ties the main window's picture label to the contact on the record card, so that the image
 * commands work on that contact's picture list. The card's signals set the contact, and the list
 * model's reset and removal signals take it away before its row goes. Picture commands report back
 * on two paths: a change refreshes the host's command state, while a stored list is first recorded
 * in the document and then has the card show its contact again. The pane also gives the host the
 * list's focus, selection and image position.
 */
#include "ui/contacts/ImagePaneAttachment.h"

#include "core/document/ContactDocument.h"
#include "core/model/ContactRecord.h"
#include "core/model/ListSlot.h"
#include "core/pictures/ContactPictureList.h"
#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"
#include "ui/card/RecordCardController.h"
#include "ui/common/CommandHost.h"
#include "ui/common/ShellEvents.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/contacts/SharedPictures.h"
#include "ui/pictures/ImageActions.h"
#include "ui/pictures/PictureCommands.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// The pane: follows the card's contact, clicks on the picture open the viewer, and tells the
// command-state refresh the list's focus and the pictures.
class ImagePane final : public QObject, public CommandHost::ContactStateSource {
public:
    ImagePane(CommandHost& host, const ImageActions& actions, QLabel& area, ContactListView& list)
        : QObject(&area), m_host(host), m_showImage(*actions.showImage), m_list(list),
          m_commands(area, host.messages(), PictureCommands::standardSeams(host.window()), this) {
        area.installEventFilter(this);
    }
    PictureCommands& commands() { return m_commands; }

    // The record's address alone does not decide whether anything changed: the same record can
    // come back with other picture entries, and then a new list is built. If both match, the
    // commands keep the list they have.
    void contactShown(ContactRecord* record) {
        const bool same = m_pictures && &m_pictures->record() == record && record->entries(ListSlot::Images) == m_shown;
        if (same)
            return;
        // The commands get a bare pointer to this list, so setList has to follow each replacement
        // of m_pictures.
        m_pictures = record
                         ? std::make_unique<ContactPictureList>(
                               *record, AppPaths::imagesFolder(),
                               [this](const QString& name, const ContactRecord* except) {
                                   // The tree and the focused folder are looked up when the
                                   // question is asked, not when the contact was shown, so the
                                   // answer fits the folder that is focused at that moment.
                                   const FolderTree& tree = m_host.document().tree();
                                   return pictureNamedByAnother(*m_list.contacts(), tree.focused(), tree, name, except);
                               })
                         : nullptr;
        m_shown = record ? record->entries(ListSlot::Images) : std::vector<ListEntry>{};
        m_commands.setList(m_pictures.get());
    }
    // The list is about to free rows: a shown contact among them is shown no more.
    void rowsGoing(int first, int last) {
        if (!m_pictures)
            return;
        const ContactListModel& contacts = *m_list.contacts();
        const ContactRecord* shown = &m_pictures->record();
        // Both ends are included, as Qt gives them: first 2 and last 4 check rows 2, 3 and 4.
        // Records are compared by address, which works only while the rows still exist.
        for (int row = first; row <= last; ++row)
            if (contacts.builtRecord(row) == shown) {
                contactShown(nullptr);
                return;
            }
    }
    // Needs a shown contact, as m_pictures is read unchecked. Taking over the entries first lets a
    // following contactShown for the same record find them equal and leave the list in place.
    void stored() {
        m_shown = m_pictures->entries();
        m_host.document().recordChange(QStringLiteral("Change pictures"));
    }

    CommandHost::ContactState contactState() const override {
        CommandHost::ContactState state;
        state.hasFocusedContact = m_list.focusedContact() != nullptr;
        state.hasSelectedContact = m_list.hasSelectedContact();
        state.imageCount = m_commands.cursor().count();
        state.imageIndex = m_commands.cursor().index();
        return state;
    }

protected:
    // The event is passed on in every case, so the label still gets its own clicks. The cast to a
    // mouse event relies on the type being tested before it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A click does what the Show image command does, only while that command may run.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_pictures && m_showImage.isEnabled())
            m_commands.showInViewer();
        return QObject::eventFilter(watched, event);
    }

private:
    CommandHost& m_host;
    const QAction& m_showImage;
    ContactListView& m_list;
    PictureCommands m_commands;
    // Null while no contact is shown.
    std::unique_ptr<ContactPictureList> m_pictures;
    // The entries as of the last contactShown or stored, kept as a copy for the comparison in
    // contactShown.
    std::vector<ListEntry> m_shown;
};

void connectActions(const ImageActions& a, ImagePane& pane) {
    PictureCommands& commands = pane.commands();
    QObject::connect(a.firstImage, &QAction::triggered, &commands, &PictureCommands::first);
    QObject::connect(a.lastImage, &QAction::triggered, &commands, &PictureCommands::last);
    QObject::connect(a.previousImage, &QAction::triggered, &commands, &PictureCommands::previous);
    QObject::connect(a.nextImage, &QAction::triggered, &commands, &PictureCommands::next);
    QObject::connect(a.addImage, &QAction::triggered, &commands, &PictureCommands::add);
    QObject::connect(a.removeImage, &QAction::triggered, &commands, &PictureCommands::remove);
    QObject::connect(a.showImage, &QAction::triggered, &commands, &PictureCommands::showInViewer);
}

} // namespace

void attachImagePane(CommandHost& host, const ImageActions& actions) {
    auto* area = host.window()->findChild<QLabel*>(QStringLiteral("imageArea"));
    auto* list = qobject_cast<ContactListView*>(host.pane(CommandHost::Pane::ContactList));
    auto* card = host.window()->findChild<RecordCardController*>();
    // The contact list and the card have to be in the window already; if one of the three is not
    // found, nothing is connected and the host gets no state source from here.
    if (!area || !list || !card)
        return;
    // The label becomes the pane's parent and deletes it. The connections below use the pane as
    // context where they call it, so they end with it.
    auto* pane = new ImagePane(host, actions, *area, *list);
    connectActions(actions, *pane);
    QObject::connect(card, &RecordCardController::contactShown, pane,
                     [pane](ContactRecord* r) { pane->contactShown(r); });
    QObject::connect(card, &RecordCardController::emptyCardShown, pane, [pane] { pane->contactShown(nullptr); });
    // The pane never keeps a contact the list has let go of: a folder left, a file opened, rows deleted.
    // (A file opened resets the list too; the card then shows the new file's contact, pictures and all.)
    ContactListModel* contacts = list->contacts();
    // The "about to" signals matter: the old rows are still there, so the pane can drop its
    // pointer before the record behind it is freed.
    QObject::connect(contacts, &QAbstractItemModel::modelAboutToBeReset, pane, [pane] { pane->contactShown(nullptr); });
    QObject::connect(contacts, &QAbstractItemModel::rowsAboutToBeRemoved, pane,
                     [pane](const QModelIndex&, int first, int last) { pane->rowsGoing(first, last); });
    QObject::connect(&pane->commands(), &PictureCommands::changed, host.window(),
                     [&host] { host.refreshCommandState(); });
    // The order counts: stored records the change and updates the pane's copy of the entries
    // before the card shows the contact again.
    QObject::connect(&pane->commands(), &PictureCommands::listStored, card, [pane, card] {
        pane->stored();
        card->showFocusedContactAgain();
    });
    SettingsStore& settings = host.settings();
    // The commands hold their own copy of this setting, so it is passed on each time the settings
    // are read or applied.
    const auto followWarning = [pane, &settings] { pane->commands().setWarnIfDeleting(settings.warnIfDeleting); };
    QObject::connect(&host.events(), &ShellEvents::settingsRead, pane, followWarning);
    QObject::connect(&host.events(), &ShellEvents::settingsApplied, pane, followWarning);
    host.setContactStateSource(pane);
}
