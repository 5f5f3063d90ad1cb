#pragma once

#include "core/model/Folder.h"
#include "core/model/FolderTreeObserver.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The ordered tree of folders under an invisible root, with the view states the navigator keeps
// (expanded, selected, focused) and the LastFolderId counter.
class FolderTree {
public:
    enum class MovePlace { Before, After, LastChild };
    using Compare = std::function<bool(const Folder&, const Folder&)>; // "a sorts before b"

    FolderTree();
    ~FolderTree();
    FolderTree(const FolderTree&) = delete;
    FolderTree& operator=(const FolderTree&) = delete;

    void setObserver(FolderTreeObserver* observer) { observer_ = observer; }

    int topLevelCount() const { return static_cast<int>(top_.size()); }
    Folder* topLevel(int index) const { return top_[index].get(); }
    int childCount(const Folder* parent) const; // parent nullptr: the top level
    Folder* child(const Folder* parent, int index) const;
    bool isEmpty() const { return top_.empty(); }

    // Appends a folder with an all-zero record and an empty block; parent nullptr adds at the top.
    Folder* addChild(Folder* parent);
    // Takes a folder built elsewhere (the clipboard, a file being read) with its sub-tree.
    Folder* adopt(Folder* parent, std::unique_ptr<Folder> folder);
    void remove(Folder* folder); // with its whole sub-tree; clears the focus when it was inside
    // False when the move would put a folder inside its own sub-tree.
    bool move(Folder* folder, Folder* target, MovePlace place);
    void clear();
    // Takes over every folder, the focus and LastFolderId of another tree, which is left empty.
    void takeContentFrom(FolderTree& other);

    Folder* parent(const Folder* f) const { return f->parent(); }
    Folder* firstChild(const Folder* f) const { return childCount(f) ? child(f, 0) : nullptr; }
    Folder* nextSibling(const Folder* f) const;
    Folder* previousSibling(const Folder* f) const;
    Folder* previousVisible(const Folder* f) const;
    Folder* first() const { return top_.empty() ? nullptr : top_.front().get(); }
    Folder* next(const Folder* f) const; // pre-order
    Folder* last() const;                // last in pre-order
    void forEach(const std::function<void(Folder&)>& visit) const;
    int folderCount() const;

    void setExpanded(Folder* f, bool on);
    void expandAll();
    void setSelected(Folder* f, bool on);
    void clearSelection();
    Folder* focused() const { return focused_; }
    // Tells the observer focusChanging(old) and focusChanged(new) unless the focus stays put.
    void setFocused(Folder* f);
    // The focused folder id the file named when it was read (-1: none). It is written back as it was
    // until the focus moves or its folder goes, so a file is not given a focus that nobody chose;
    // nullopt from then on, and for a tree that was not read.
    std::optional<qint32> focusedIdAsRead() const { return focusedIdAsRead_; }
    void setFocusedIdAsRead(std::optional<qint32> id) { focusedIdAsRead_ = id; }
    // The focused folder id a file written now names: the one read while it stands, else the focused
    // folder's, -1 for none.
    qint32 focusedIdToWrite() const;

    void beginUpdate() { ++updateDepth_; }
    void endUpdate() { --updateDepth_; }
    bool isUpdating() const { return updateDepth_ > 0; }

    // Stable sort of every level.
    void sortAll(const Compare& lessThan);
    void notifyChanged(Folder* f);

    qint32 lastFolderId() const { return lastFolderId_; }
    void setLastFolderId(qint32 id) { lastFolderId_ = id; }
    qint32 takeNextFolderId() { return ++lastFolderId_; }

    // The text form of the file the tree was last read from or written to; a new tree's is
    // Windows-1252, as a file stays in that form while every text in it fits.
    TextForm fileForm() const { return fileForm_; }
    void setFileForm(TextForm form) { fileForm_ = form; }
    // Whether the file the blocks still left in it were read from holds extension areas at all; when
    // it does not, a save need not read those blocks to choose its magic.
    bool sourceHasExtensions() const { return sourceHasExtensions_; }
    void setSourceHasExtensions(bool has) { sourceHasExtensions_ = has; }

    // A new, empty file: a home folder "Quorvin" with one child "Folder 1", expanded, home focused.
    void buildNewFile();

private:
    std::vector<std::unique_ptr<Folder>>& siblingsOf(Folder* parent);
    const std::vector<std::unique_ptr<Folder>>& siblingsOf(const Folder* parent) const;
    static void reindex(std::vector<std::unique_ptr<Folder>>& siblings, Folder* parent);
    static void setDepthBelow(Folder* top);

    std::vector<std::unique_ptr<Folder>> top_;
    Folder* focused_ = nullptr;
    std::optional<qint32> focusedIdAsRead_;
    FolderTreeObserver* observer_ = nullptr;
    FolderTreeObserver silent_;
    int updateDepth_ = 0;
    qint32 lastFolderId_ = 100;
    TextForm fileForm_ = TextForm::CodePage;
    bool sourceHasExtensions_ = false;

    FolderTreeObserver& notify() { return observer_ ? *observer_ : silent_; }
};
