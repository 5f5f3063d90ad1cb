#pragma once

class Folder;

// Told of every change of a FolderTree, so a view model can follow it. The focus hooks carry the
// folder contact block protocol: the old folder is packed before focus leaves, the new one unpacked.
class FolderTreeObserver {
public:
    virtual ~FolderTreeObserver() = default;
    virtual void folderAboutToBeAdded(Folder* /*parent*/, int /*index*/) {}
    virtual void folderAdded(Folder* /*folder*/) {}
    virtual void folderAboutToBeRemoved(Folder* /*folder*/) {}
    virtual void folderRemoved() {}
    virtual void folderAboutToBeMoved(Folder* /*folder*/, Folder* /*newParent*/, int /*newIndex*/) {}
    virtual void folderMoved(Folder* /*folder*/) {}
    virtual void treeAboutToBeReset() {}
    virtual void treeReset() {}
    virtual void layoutAboutToChange() {}
    virtual void layoutChanged() {}
    virtual void folderChanged(Folder* /*folder*/) {}
    virtual void focusChanging(Folder* /*oldFolder*/) {}
    virtual void focusChanged(Folder* /*newFolder*/) {}
};
