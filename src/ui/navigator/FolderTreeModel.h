#pragma once

#include "core/model/FolderTree.h"

#include <QAbstractItemModel>

#include <functional>

// The navigator's model: one column over the core FolderTree, following every change the tree
// reports. Row data comes straight from each folder's record.
class FolderTreeModel : public QAbstractItemModel, private FolderTreeObserver {
    Q_OBJECT
public:
    enum Role {
        FolderRole = Qt::UserRole + 1, // Folder* as quintptr
        ContactCountRole,
        IsHomeRole,
        IconIndexRole,   // the picture shown (FolderLook::shownIcon)
        FlagPictureRole, // the flag picture shown (FolderLook::flagPicture), -1 for none
        IsLastDropRole,  // the folder that last received dropped contacts
        CountTextRole,   // "(n)" after the caption, empty for home folders
        DropMarkRole,    // where a drag would land at this folder: a FolderMoves::DropPlace, -1 for none
    };
    // A folder dragged inside the navigator; the focused folder is the one that moves.
    static constexpr const char* kFolderDragMimeType = "application/x-quorvin-folder-drag";

    explicit FolderTreeModel(FolderTree& tree, QObject* parent = nullptr);
    ~FolderTreeModel() override;

    FolderTree& tree() const { return m_tree; }
    Folder* folder(const QModelIndex& index) const;
    QModelIndex indexOf(const Folder* folder) const;

    // Tells the focus of a tree taken over from a file being read, which arrives without notice.
    void announceFocus() { emit focusEntered(m_tree.focused()); }

    // The folder painted green until it gets the focus (contacts were dropped on it).
    void setLastDropFolder(Folder* folder);
    Folder* lastDropFolder() const { return m_lastDrop; }
    // The place a drag would land, painted while the pointer is over it; nullptr clears it.
    void setDropMark(Folder* folder, int place);

    // Renaming in place: while a handler is set, folders other than home folders are editable and an
    // edited caption goes to it (it applies the naming rules and stores the name).
    using RenameHandler = std::function<void(Folder*, const QString&)>;
    void setRenameHandler(RenameHandler handler) { m_rename = std::move(handler); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

signals:
    // The tree's focus hooks, for the folder contact block handling (pack the old, unpack the new).
    void focusLeaving(Folder* oldFolder);
    void focusEntered(Folder* newFolder);
    // A folder's expanded or selected state or its record changed.
    void folderStateChanged(Folder* folder);
    void treeWasReset();

private:
    void folderAboutToBeAdded(Folder* parent, int index) override;
    void folderAdded(Folder* folder) override;
    void folderAboutToBeRemoved(Folder* folder) override;
    void folderRemoved() override;
    void folderAboutToBeMoved(Folder* folder, Folder* newParent, int newIndex) override;
    void folderMoved(Folder* folder) override;
    void treeAboutToBeReset() override;
    void treeReset() override;
    void layoutAboutToChange() override;
    void layoutChanged() override;
    void folderChanged(Folder* folder) override;
    void focusChanging(Folder* oldFolder) override;
    void focusChanged(Folder* newFolder) override;

    FolderTree& m_tree;
    Folder* m_lastDrop = nullptr;
    Folder* m_dropMark = nullptr;
    int m_dropPlace = -1;
    RenameHandler m_rename;
    bool m_moving = false;
    QList<const Folder*> m_layoutFolders;
};
