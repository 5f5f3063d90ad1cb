#pragma once

class ContactDocument;
class MessagePresenter;
class QString;
class QTreeView;
class QWidget;
class SettingsStore;
class ShellEvents;

// What the commands and parts of the program see of the main window: the open document, the
// settings, where messages go, the panes they fill, and the window's status. Each part is handed the
// actions it carries out on its own. Nothing
// else of the window reaches them.
class CommandHost {
public:
    // The panes that parts fill: each starts as a placeholder that placePane() replaces. The card
    // pane holds the card view "fv2" and the notes view "rv".
    enum class Pane { ContactList, PageList, Card };

    // What the contact list and the image pane tell the command-state refresh.
    struct ContactState {
        bool hasFocusedContact = false;
        bool hasSelectedContact = false;
        int imageCount = 0;
        int imageIndex = 0;
    };
    class ContactStateSource {
    public:
        virtual ~ContactStateSource() = default;
        virtual ContactState contactState() const = 0;
    };
    // Asked before the window closes: false keeps it open (the user cancelled, a save failed).
    class CloseGuard {
    public:
        virtual ~CloseGuard() = default;
        virtual bool mayClose() = 0;
    };

    virtual ~CommandHost() = default;

    virtual QWidget* window() = 0; // the owner of the commands' dialogs
    virtual ContactDocument& document() = 0;
    virtual SettingsStore& settings() = 0;
    virtual MessagePresenter& messages() = 0;
    virtual ShellEvents& events() = 0;

    virtual QTreeView* navigatorView() = 0;
    virtual QWidget* pane(Pane which) = 0;
    virtual void placePane(Pane which, QWidget* replacement) = 0;
    // The welcome panel in place of the contact list and card (a home folder is focused).
    virtual void showWelcomePanel(bool shown) = 0;

    virtual void setContactStateSource(const ContactStateSource* source) = 0;
    virtual void setCloseGuard(CloseGuard* guard) = 0;
    // Title, status panels and the enabled state of every command.
    virtual void refreshCommandState() = 0;
    virtual void setStatusText(const QString& text) = 0;
};
