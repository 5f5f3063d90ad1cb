#pragma once

#include "core/contacts/BulkUpdateFlag.h"

#include <QObject>
#include <QPointer>

class ContactListView;
class Folder;
class FolderTree;
class FolderTreeModel;
class MessagePresenter;

// Moves contacts between the folders' blocks and the contact list as the navigator's focus moves:
// leaving a folder packs the list into its block, gaining one unpacks its block, sorts it and
// focuses its first selected row. Only the focused folder's contacts are ever in the list.
class FolderFocusController : public QObject {
    Q_OBJECT
public:
    FolderFocusController(FolderTree& tree, ContactListView& list, BulkUpdateFlag& bulk, MessagePresenter& messages,
                          QObject* parent = nullptr);

    // Follows the navigator: its focus hooks, and removals and resets that take away the folder
    // whose contacts are in the list. Also clears the navigator's last-drop mark on the folder
    // that gains the focus.
    void followNavigator(FolderTreeModel& navigator);

    // The folder whose contacts are in the list; nullptr while a home folder or none is focused.
    Folder* listFolder() const { return listFolder_; }
    // Whether the list holds the folder's contacts, so that a contact added to it reaches the folder.
    bool listTakesContacts() const { return listFolder_ && !listFolderUnread_; }
    // A contact was added to the list: the folder's count and its label follow.
    void raiseCount();

    // Folder focus leaving: packs the list into the folder it came from.
    void folderFocusLeaving(Folder* oldFolder);
    // Folder focus gained. After a file was read (with the bulk-update flag clear again) the main
    // window calls this for the focused folder itself.
    void folderFocusEntered(Folder* newFolder);
    // The folder of the list is going away (deleted, cut or the whole tree replaced): the list is
    // emptied, nothing is packed.
    void dropList();

    // Packs the focused folder's block from the list, which stays as it is: before the file is
    // written, before closing, and after contacts were dropped onto another folder. A folder whose
    // block could not be read is never packed: its contacts and count stay as stored.
    void packFocusedFolder();
    // After an undo or redo: the contacts at these places of the listed folder's stored order are
    // selected, the first focused; a place past the end stands for the last contact.
    void selectStoredPlaces(Folder* folder, const std::vector<int>& places);
    // "Remove all contacts...": after three questions, empties every folder.
    void removeAllContacts();

    static QString emptyFolderText() { return QStringLiteral("There are no records in this folder to display"); }

signals:
    void welcomePanelShown(bool shown);                 // a home folder is focused, or not
    void cardPlaceholderRequested(const QString& text); // the record card shows this text instead
    void blockDamaged(const QString& folderName, const QString& damage);
    void commandStateChanged();
    void contactsModified(const QString& what);
    void contactsListed(); // the list shows the focused folder's contacts (or none)

private:
    void pack(Folder& folder);
    void unpackInto(Folder& folder);
    void lowerCount(int deleted);
    void foldersAboutToBeRemoved(const QModelIndex& parent, int first, int last);

    FolderTree& tree_;
    ContactListView& list_;
    BulkUpdateFlag& bulk_;
    QPointer<FolderTreeModel> navigator_;
    MessagePresenter& messages_;
    Folder* listFolder_ = nullptr;
    bool listFolderUnread_ = false; // its block could not be read, so the list does not hold its contacts
};
