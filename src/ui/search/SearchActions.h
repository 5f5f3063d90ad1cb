#pragma once

class QAction;
class QMenu;
class QWidget;

// The Search menu and the search bar's own buttons.
struct SearchActions {
    QMenu* searchMenu = nullptr;
    QAction* searchForText = nullptr; // "&Search for text" Ctrl+F
    QAction* findFirst = nullptr;     // "&Find first match"
    QAction* findNext = nullptr;      // "Find &next match" F3
    // The search bar's own buttons, disabled until the search box holds text.
    QAction* searchBarFindFirst = nullptr; // hint "Finds the first matching item from the start"
    QAction* searchBarFindNext = nullptr;  // hint "Finds the next matching item"
    QAction* clearSearch = nullptr;        // hint "Clears the search edit box and search history"

    void create(QWidget* owner);
};
