/*
 * Ties the focused contact, the current page and the theme to what the pane shows. A change of
 * page or theme is stored first and announced by signal, and then the contact is fetched again
 * from the source and runs through the same path as a change of focus: details, notes, then either
 * the notes view or a freshly rendered page. The loaded details are shared state, feeding the
 * rendering, the picture names and the picture clicks.
 */
#include "ui/card/RecordCardController.h"

#include "core/card/CardContext.h"
#include "core/card/CardPageRenderer.h"
#include "core/card/CardPages.h"
#include "core/card/PageColours.h"
#include "core/model/ContactRecord.h"
#include "core/model/ListSlot.h"
#include "core/pictures/ImageEntries.h"
#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"
#include "ui/card/NotesView.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"

#include <QDir>
#include <QFileInfo>

RecordCardController::RecordCardController(RecordCardPane& pane, SettingsStore& settings, QObject* parent)
    : QObject(parent), m_pane(pane), m_settings(settings) {
    connect(m_pane.cardView(), &RecordCardView::pictureClicked, this, &RecordCardController::openPicture);
}

QStringList RecordCardController::pictureNames() const {
    return ImageEntries::storedNames(m_details.list(ListSlot::Images));
}

void RecordCardController::openPicture(int index) {
    const QStringList names = pictureNames();
    const ContactRecord* record = m_focused ? m_focused() : nullptr;
    // The index counts into the stored names of the loaded details, so with three pictures 0 to 2
    // pass and 3 is dropped.
    if (!record || index < 0 || index >= names.size())
        return;
    const QString folder = AppPaths::imagesFolder();
    if (!QFileInfo(QDir(folder).filePath(names[index])).isFile())
        return;
    ViewerSource source;
    source.folder = folder;
    source.storedNames = names;
    source.current = index;
    source.contactName = record->text("Name");
    // The window is looked up now: the pane is put into the main window after it is made.
    (m_openViewer ? m_openViewer : PictureCommands::standardSeams(m_pane.window()).openViewer)(source);
}

QString RecordCardController::themeName() const {
    return m_settings.themeName;
}

QString RecordCardController::currentPageFile() const {
    return m_pane.cardView()->currentPageFile();
}

CardSettings RecordCardController::cardSettings() const {
    return CardSettings::of(m_settings);
}

// The details must be loaded before the card is shown, because both the rendering and the picture
// names read them. The notes are loaded whichever page is current, which keeps the note count up
// to date even if the notes page is never opened.
void RecordCardController::showContact(ContactRecord* record) {
    if (!record)
        return;
    m_details.load(*record);
    m_pane.notesView()->showNotes(*record);
    showCard(*record);
    emit contactShown(record);
}

void RecordCardController::showCard(const ContactRecord& record) {
    if (m_page == CardPages::kNotesPage) {
        colourNotesAsTheTheme();
        m_pane.showCardView(false);
        return;
    }
    m_pane.showCardView(true);
    const CardSettings settings = cardSettings();
    const CardInputs inputs{record, m_details, settings};
    RecordCardView& view = *m_pane.cardView();
    // The folder and the picture names go in before the page, since the view looks up the page's
    // images through them.
    view.setImagesFolder(settings.imagesFolder);
    view.setContactPictures(pictureNames());
    view.showPage(CardPageRenderer::render(AppPaths::themesFolder(), themeName(), m_page, inputs));
}

void RecordCardController::colourNotesAsTheTheme() {
    // Read only when the notes show, so moving through the card pages reads no extra file.
    if (m_page != CardPages::kNotesPage || m_notesTheme == themeName())
        return;
    m_notesTheme = themeName();
    m_pane.notesView()->setPageColours(PageColours::ofTheme(AppPaths::themesFolder(), themeName()));
}

// Leaves the page and the view in front as they are: on the notes page the emptied notes view
// stays visible, while the card view beneath still receives the empty card.
void RecordCardController::showEmptyCard(EmptyCardReason reason) {
    m_details.clear();
    m_pane.notesView()->clearNotes();
    colourNotesAsTheTheme();
    m_pane.cardView()->setContactPictures({});
    m_pane.cardView()->showEmptyCard(reason);
    emit emptyCardShown(reason);
}

void RecordCardController::setCurrentPage(int page) {
    if (page < 0 || page >= CardPages::kCount || page == m_page)
        return;
    // The page is stored before the signal, so a listener that asks for the current page gets the
    // new one.
    m_page = page;
    emit currentPageChanged(page);
    showFocusedContactAgain();
}

void RecordCardController::setThemeName(const QString& name) {
    m_settings.themeName = name;
    // Called here as well as through the contact's showing, so the notes page takes the new
    // colours even when there is no focused contact to show again.
    colourNotesAsTheTheme();
    emit themeChanged(name);
    showFocusedContactAgain();
}

void RecordCardController::showFocusedContactAgain() {
    if (m_focused)
        showContact(m_focused());
}
