#pragma once

class QAction;
class QMenu;
class QWidget;

// The File menu's commands on the contact file itself; the import and export items are handed to
// the parts that carry them out.
struct FileActions {
    QAction* newFile = nullptr;     // "&New Quorvin file"
    QAction* openFile = nullptr;    // "&Open Quorvin file.." Ctrl+O
    QMenu* reopenMenu = nullptr;    // "&Reopen...": the recent files, rebuilt as it opens
    QAction* reopen = nullptr;      // toolbar "Reopen" with its drop-down
    QAction* save = nullptr;        // "&Save" Ctrl+S
    QAction* saveAs = nullptr;      // "Save &as..." Ctrl+Shift+S
    QAction* importCsv = nullptr;   // "Import from CSV..."
    QAction* exportCsv = nullptr;   // "Export to CSV for address books..."
    QAction* exportVCard = nullptr; // "Export to vCard..."
    QAction* importVCard = nullptr; // "Import from vCard..."
    QAction* setPassword = nullptr; // "Set or change &password for this file"
    QAction* exit = nullptr;        // "E&xit"

    void create(QWidget* owner);
};
