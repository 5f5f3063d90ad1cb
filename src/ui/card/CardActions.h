#pragma once

#include <QList>

class QAction;
class QMenu;
class QWidget;

// The record card's commands: its printing, its pages and its themes.
struct CardActions {
    QAction* printerSetup = nullptr;  // "Printer setup"
    QAction* printFolder = nullptr;   // "Print all Contacts in selected folder"
    QAction* printSelected = nullptr; // "Print selected contacts"
    QAction* printPreview = nullptr;  // "Print preview Contact Record Card" (hidden)
    QAction* printCard = nullptr;     // "Print Contact Record Card": the page shown
    QAction* printAllPages = nullptr; // "Print all pages of the card" Ctrl+Shift+P
    QMenu* goToPageMenu = nullptr;    // "Go to Contact Page": twelve items with their page index as data
    QList<QAction*> pageItems;
    QMenu* themeMenu = nullptr; // "Theme": rebuilt as it opens by the card view

    void create(QWidget* owner);
};
