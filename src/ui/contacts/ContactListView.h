#pragma once

#include "core/contacts/BulkUpdateFlag.h"
#include "core/contacts/ContactListOrder.h"

#include <QTimer>
#include <QTreeView>

#include <array>
#include <vector>

class ContactListModel;
class AddressOpener;
class ContactRecord;
class MessagePresenter;
class QMenu;
class QToolButton;
class SettingsStore;

// The contact list "vdt": the focused folder's contacts, one row each, over its own
// ContactListModel. It sorts by header clicks, deletes, moves and reorders rows, and reports what the
// main window acts on (focus, selection, changes, edit and notes requests) through signals.
class ContactListView : public QTreeView {
    Q_OBJECT
public:
    explicit ContactListView(QWidget* parent = nullptr);
    ~ContactListView() override;

    ContactListModel* contacts() const { return model_; }
    // The main window's flag; while it is set the focus and change handlers stay quiet.
    void setBulkUpdateFlag(BulkUpdateFlag& flag) { bulk_ = &flag; }
    BulkUpdateFlag& bulkUpdateFlag() const { return *bulk_; }
    void setWarnIfDeleting(bool on) { warnIfDeleting_ = on; }
    // Where the delete question goes; the message dialog until set.
    void setMessages(MessagePresenter& messages) { messages_ = &messages; }
    // Where "Compose e-mail" sends its address; the desktop until set.
    void setAddressOpener(AddressOpener& opener) { opener_ = &opener; }

    ContactListOrder::SortState sortState() const { return sort_; }
    // Takes a remembered state and shows its sort mark; the rows are sorted at the next sortContacts().
    void setSortState(const ContactListOrder::SortState& sort);
    void sortContacts();
    // How texts are ordered ("Sort by character codes"); a change sorts the rows again.
    void setTextOrder(TextOrder text);

    ContactRecord* focusedContact() const;
    bool hasSelectedContact() const;
    // One flag per row: whether it is selected.
    std::vector<bool> selectedRows() const;
    // The selected rows' contacts in list order, for copying and for dropping on a folder.
    std::vector<const ContactRecord*> selectedContacts() const;
    // Selects the rows whose records carry the Selected byte; returns the first of them or -1.
    int selectRowsMarkedInRecords();
    // Makes the row the focused row, selects it and scrolls it into view; loads its details.
    void focusRow(int row, ScrollHint hint = EnsureVisible);
    // Drops the dragged (focused) row on `target`: it lands before or after it, the sort column
    // becomes none. What a drop of the list's own drag does.
    void dropFocusedRowOn(int target, ContactListOrder::DropPlace place);

    // The columns' widths, places and visibility, and the sort state, from and into the settings.
    void applySettings(const SettingsStore& settings);
    void storeSettings(SettingsStore& settings) const;
    void setColumnShown(int column, bool shown);
    QMenu* columnChooser() const { return chooser_; }
    QToolButton* columnChooserButton() const { return chooserButton_; }

    static QString noRecordsSelectedText() { return QStringLiteral("No records selected to display"); }

public slots:
    void selectAllContacts();
    void deselectAllContacts();
    // Asks first while "WarnIfDeleting" is on; the next unselected row takes the focus.
    void deleteSelectedContacts();
    // Takes the selected rows out without asking (they were moved to another folder).
    // Takes the selected rows out of the list; `what` names the change for the undo history (by
    // default they are deleted).
    void removeSelectedRows(const QString& what = {});
    void moveFocusedUp();
    void moveFocusedDown();
    // E-mails the focused contact's default address; nothing without one.
    void composeEmail();

signals:
    void focusedContactChanged(ContactRecord* contact); // nullptr: no row focused
    void commandStateChanged();                         // 100 ms after the selection changed
    void noRecordSelected();                    // the selection became empty: clear the details, show the placeholder
    void contactsModified(const QString& what); // rows were deleted, moved or reordered: the change's name
    void contactsDeleted(int count);
    void contactsDeletedForGood(int count); // deleted by the user, not moved to another folder
    void editRequested();
    void notesColumnClicked();
    void rowMenuRequested(const QPoint& globalPos);

protected:
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setUpHeader();
    int captionWidth(int column) const;
    int lastShownColumn() const;
    void setUpColumnChooser();
    void syncChooserChecks();
    void headerClicked(int column);
    void showSortMark();
    void moveFocused(int step);
    void currentRowChanged(const QModelIndex& current);
    void selectionSettled();
    bool acceptsDrop(const QPoint& position) const;

    ContactListModel* model_;
    BulkUpdateFlag ownBulk_;
    BulkUpdateFlag* bulk_ = &ownBulk_;
    ContactListOrder::SortState sort_;
    bool warnIfDeleting_ = true;
    MessagePresenter* messages_;
    AddressOpener* opener_;
    bool draggingContacts_ = false;
    QTimer changeTimer_;
    QMenu* chooser_ = nullptr;
    QToolButton* chooserButton_ = nullptr;
    std::array<int, 9> hiddenWidths_{}; // what a hidden column's width was, for when it is shown again
    // A column still at its default width is shown wide enough for its caption, and the last column
    // stretches; neither is the user's choice, so the settings keep what they said.
    std::array<int, 9> settingWidths_{};
    std::array<int, 9> givenWidths_{};
};
