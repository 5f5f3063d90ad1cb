#pragma once

class CommandHost;
struct CardActions;
struct EditActions;
class FolderTreeModel;
class CardPageList;
class CardPopupMenu;
class CardPrinter;
class RecordCardController;
class RecordCardPane;
class ThemeMenuBuilder;

// The record card's pieces put into the main window: the card and notes views in place of the
// placeholders, the page list, the theme menu, the pop-up menu and the File menu's printing. What
// the card shows is driven by the contact list (see attachContactsAndCard).
struct RecordCardParts {
    RecordCardPane* pane = nullptr;
    RecordCardController* controller = nullptr;
    CardPageList* pageList = nullptr;
    ThemeMenuBuilder* themes = nullptr;
    CardPopupMenu* popup = nullptr;
    CardPrinter* printer = nullptr;

    // Builds the pieces (owned by the form) and connects the page, theme and printing commands.
    static RecordCardParts build(CommandHost& host, const CardActions& actions, const EditActions& edit);
};
