#pragma once

#include <QList>

class CaptionBar;
class QAction;
class QComboBox;
class QLabel;
class QMainWindow;
class QSplitter;
class QStackedWidget;
class QTextBrowser;
class QTextEdit;
class QToolBar;
class QTreeView;
class QWidget;
class WelcomePanel;
struct MainActions;

// Every pane of the main window. The contact list `vdt`, the page list `vstHeadPage` and the card
// views `fv2` and `rv` start as empty placeholders that their own classes replace.
struct MainPanes {
    QSplitter* mainSplitter = nullptr;        // navigator side against the contact side
    QSplitter* navigatorSplitter = nullptr;   // navigator against the lower left panes
    QSplitter* pageListSplitter = nullptr;    // page list against the image pane (the lower left pane)
    QSplitter* contactListSplitter = nullptr; // contact list against the record card

    QWidget* navigatorBox = nullptr;
    CaptionBar* navigatorCaption = nullptr; // " Navigator"
    QTreeView* navigatorView = nullptr;
    CaptionBar* pageListCaption = nullptr; // " Contact Detail Headers"
    QTreeView* pageListView = nullptr;
    QWidget* imagePane = nullptr;
    QLabel* imageArea = nullptr;
    QToolBar* imageToolBar = nullptr;

    QStackedWidget* contactSide = nullptr; // the welcome panel or the contact pane
    WelcomePanel* welcome = nullptr;
    QWidget* contactPane = nullptr;
    CaptionBar* contactListCaption = nullptr; // " Contact List"
    QTreeView* contactListView = nullptr;
    QWidget* cardArea = nullptr;
    CaptionBar* cardCaption = nullptr; // " Contact Details"
    QTextBrowser* cardView = nullptr;
    QTextEdit* notesView = nullptr; // shown on the "General Notes" page
    QWidget* searchBar = nullptr;
    QComboBox* searchScope = nullptr;
    QComboBox* searchBox = nullptr;

    QToolBar* mainToolBar = nullptr;      // the main toolbar band
    QToolBar* menuBarButtons = nullptr;   // web address, support address, "Help"
    QToolBar* otherProgramsBar = nullptr; // four hidden buttons named after the maker's other programs
    QList<QAction*> otherProgramButtons;

    QLabel* statusImages = nullptr;
    QLabel* statusFolders = nullptr;
    QLabel* statusContacts = nullptr;
    QLabel* statusMessage = nullptr;

    // Builds the panes into the window, with the actions on their toolbars.
    void build(QMainWindow* window, MainActions& actions);
    // Tab goes through the panes as they are seen: navigator, contact list, card, page list, search
    // bar. Called once the placeholders have been replaced by the real panes.
    void chainTabOrder();

private:
    QWidget* buildNavigatorSide(MainActions& actions);
    QWidget* buildImagePane(MainActions& actions);
    QWidget* buildContactPane(MainActions& actions);
    QWidget* buildSearchBar(MainActions& actions);
    void buildToolBars(QMainWindow* window, MainActions& actions);
    void buildStatusBar(QMainWindow* window);
};
