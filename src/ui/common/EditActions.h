#pragma once

class QAction;
class QWidget;

// The Edit menu: Cut, Copy and Paste, which the clipboard routes by keyboard focus and the popup
// menus of the navigator, the contact list and the card show as well.
struct EditActions {
    QAction* cut = nullptr;   // "Cu&t" Ctrl+X
    QAction* copy = nullptr;  // "&Copy" Ctrl+C
    QAction* paste = nullptr; // "&Paste" Ctrl+V

    void create(QWidget* owner);
};
