#pragma once

#include "core/card/CardTexts.h"
#include "core/model/FocusedContactDetails.h"
#include "ui/pictures/PictureCommands.h"

#include <QObject>

#include <functional>
#include <optional>

class ContactRecord;
class RecordCardPane;
class SettingsStore;
struct CardSettings;

// Shows the focused contact's record card: loads FocusedContactDetails and the notes, renders the
// current page of the current theme (only that page, so moving through the list stays quick) and gives
// it to the card view; or shows an empty card. Holds the current page; the theme is the settings'
// "ThemeName".
class RecordCardController : public QObject {
    Q_OBJECT
public:
    RecordCardController(RecordCardPane& pane, SettingsStore& settings, QObject* parent = nullptr);

    // Where the focused contact comes from when the page or the theme changes; without one, or when it
    // gives nullptr, those changes show nothing new.
    void setFocusedContactSource(std::function<ContactRecord*()> source) { m_focused = std::move(source); }
    // How a click on a picture of the card opens the image viewer; the modal viewer until set.
    void setViewerOpener(PictureCommands::ViewerOpener opener) { m_openViewer = std::move(opener); }

    int currentPage() const { return m_page; }
    QString themeName() const;
    QString currentPageFile() const;
    const FocusedContactDetails& details() const { return m_details; }

    // What the page renders with: the settings and regional settings of this moment.
    CardSettings cardSettings() const;

public slots:
    // Focus moved to a contact, the contact was edited, or the settings dialog was accepted: load the
    // contact's details and notes and show its card on the current page. nullptr does nothing.
    void showContact(ContactRecord* record);
    // The focused folder holds no contacts, or the selection became empty.
    void showEmptyCard(EmptyCardReason reason);
    // Page 0 to 11 (11: the notes); shows the focused contact again.
    void setCurrentPage(int page);
    // A theme chosen from the theme menu: it becomes "ThemeName" and the focused contact is shown again.
    void setThemeName(const QString& name);
    // Shows the focused contact (from the source) again, as after a change of settings.
    void showFocusedContactAgain();
    // Opens the viewer on the focused contact's picture `index` when its file exists.
    void openPicture(int index);

signals:
    // A contact's card was shown; its NumOfNotes may have changed (repaint its row, refresh the commands).
    void contactShown(ContactRecord* record);
    void emptyCardShown(EmptyCardReason reason);
    void currentPageChanged(int page);
    void themeChanged(const QString& name);

private:
    void showCard(const ContactRecord& record);
    QStringList pictureNames() const; // the shown contact's pictures by stored name
    // On the notes page, gives the notes view the colours of the current theme's pages, once per theme.
    void colourNotesAsTheTheme();

    RecordCardPane& m_pane;
    SettingsStore& m_settings;
    std::function<ContactRecord*()> m_focused;
    PictureCommands::ViewerOpener m_openViewer;
    FocusedContactDetails m_details;
    int m_page = 0;
    std::optional<QString> m_notesTheme; // the theme whose colours the notes view has
};
