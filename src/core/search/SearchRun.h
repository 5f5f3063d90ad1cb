#pragma once

#include <QString>

class ContactRecord;
class Folder;
class FolderFinder;

// The two search commands over the navigator and the contact list, told through SearchSite so they
// run the same with the windows and without them. Recording the text in the history comes first
// and is the caller's.
namespace SearchRun {

// What the commands act on: the navigator's focused folder and the contact list's rows.
class SearchSite {
public:
    virtual ~SearchSite() = default;
    virtual const Folder* focusedFolder() const = 0;
    // Makes the folder the focused and selected one; its contacts become the list's rows.
    virtual void focusFolder(const Folder* folder) = 0;
    virtual int rowCount() const = 0;
    virtual const ContactRecord* contactAt(int row) const = 0;
    virtual int focusedRow() const = 0; // -1 when no row has the focus
    // Clears the selection, focuses and selects the row and scrolls it to the middle.
    virtual void selectHit(int row) = 0;
};

enum class Outcome {
    Hit,        // a contact was selected
    FolderOnly, // a folder was focused whose block or name holds the text, but none of its contacts
    NotFound,   // the caller shows notFoundText()
};

// From the first folder of the walk.
Outcome findFirstMatch(SearchSite& site, const FolderFinder& finder);
// After the focused row, then in the folders after the focused one; past the last, as findFirstMatch.
Outcome findNextMatch(SearchSite& site, const FolderFinder& finder);

// Which search bar buttons can be pressed for the box's text: the two find buttons when the trimmed
// text is not empty, the clear button also while the history holds items.
struct ButtonState {
    bool find = false;
    bool clear = false;
};
ButtonState buttonState(const QString& typed, bool historyEmpty);

// The notice for a text found nowhere: the text in double quotes and " was not found.".
QString notFoundText(const QString& text);

} // namespace SearchRun
