#pragma once

class QAction;
class QWidget;

// The Edit menu: Undo and Redo of the open file's changes, and Cut, Copy and Paste, which the
// clipboard routes by keyboard focus and the popup menus of the navigator, the contact list and the
// card show as well.
struct EditActions {
    QAction* undo = nullptr;  // "&Undo" and what it takes back, Ctrl+Z
    QAction* redo = nullptr;  // "&Redo" and what it makes again, Ctrl+Shift+Z and Ctrl+Y
    QAction* cut = nullptr;   // "Cu&t" Ctrl+X
    QAction* copy = nullptr;  // "&Copy" Ctrl+C
    QAction* paste = nullptr; // "&Paste" Ctrl+V

    void create(QWidget* owner);
};
