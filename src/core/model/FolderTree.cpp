#include "core/model/FolderTree.h"

#include <algorithm>
#include <utility>

FolderTree::FolderTree() = default;
FolderTree::~FolderTree() = default;

std::vector<std::unique_ptr<Folder>>& FolderTree::siblingsOf(Folder* parent) {
    return parent ? parent->children_ : top_;
}

const std::vector<std::unique_ptr<Folder>>& FolderTree::siblingsOf(const Folder* parent) const {
    return parent ? parent->children_ : top_;
}

void FolderTree::reindex(std::vector<std::unique_ptr<Folder>>& siblings, Folder* parent) {
    for (int i = 0; i < static_cast<int>(siblings.size()); ++i) {
        siblings[i]->index_ = i;
        siblings[i]->parent_ = parent;
    }
}

// Sets the depth of a folder and of everything below it from its parent's.
void FolderTree::setDepthBelow(Folder* top) {
    std::vector<Folder*> pending{top};
    while (!pending.empty()) {
        Folder* f = pending.back();
        pending.pop_back();
        f->depth_ = f->parent_ ? f->parent_->depth_ + 1 : 0;
        for (auto& child : f->children_)
            pending.push_back(child.get());
    }
}

int FolderTree::childCount(const Folder* parent) const {
    return static_cast<int>(siblingsOf(parent).size());
}

Folder* FolderTree::child(const Folder* parent, int index) const {
    return siblingsOf(parent)[index].get();
}

Folder* FolderTree::addChild(Folder* parent) {
    return adopt(parent, std::make_unique<Folder>());
}

Folder* FolderTree::adopt(Folder* parent, std::unique_ptr<Folder> folder) {
    auto& siblings = siblingsOf(parent);
    notify().folderAboutToBeAdded(parent, static_cast<int>(siblings.size()));
    Folder* added = folder.get();
    added->parent_ = parent;
    added->index_ = static_cast<int>(siblings.size());
    siblings.push_back(std::move(folder));
    reindex(added->children_, added);
    setDepthBelow(added);
    notify().folderAdded(added);
    return added;
}

void FolderTree::remove(Folder* folder) {
    if (focused_ && focused_->isInside(folder)) {
        focused_ = nullptr;
        focusedIdAsRead_.reset();
    }
    notify().folderAboutToBeRemoved(folder);
    Folder* parent = folder->parent_;
    auto& siblings = siblingsOf(parent);
    siblings.erase(siblings.begin() + folder->index_);
    reindex(siblings, parent);
    notify().folderRemoved();
}

bool FolderTree::move(Folder* folder, Folder* target, MovePlace place) {
    if (!folder || !target || target->isInside(folder))
        return false;
    Folder* newParent = place == MovePlace::LastChild ? target : target->parent_;
    int newIndex = place == MovePlace::LastChild ? childCount(target)
                   : place == MovePlace::Before  ? target->index_
                                                 : target->index_ + 1;
    notify().folderAboutToBeMoved(folder, newParent, newIndex);
    Folder* oldParent = folder->parent_;
    auto& from = siblingsOf(oldParent);
    std::unique_ptr<Folder> owned = std::move(from[folder->index_]);
    from.erase(from.begin() + folder->index_);
    if (oldParent == newParent && folder->index_ < newIndex)
        --newIndex;
    reindex(from, oldParent);
    auto& to = siblingsOf(newParent);
    to.insert(to.begin() + newIndex, std::move(owned));
    reindex(to, newParent);
    setDepthBelow(folder);
    notify().folderMoved(folder);
    return true;
}

void FolderTree::clear() {
    notify().treeAboutToBeReset();
    focused_ = nullptr;
    focusedIdAsRead_.reset();
    top_.clear();
    fileForm_ = TextForm::CodePage;
    notify().treeReset();
}

void FolderTree::takeContentFrom(FolderTree& other) {
    notify().treeAboutToBeReset();
    top_ = std::move(other.top_);
    other.top_.clear();
    reindex(top_, nullptr);
    focused_ = other.focused_;
    other.focused_ = nullptr;
    focusedIdAsRead_ = std::exchange(other.focusedIdAsRead_, std::nullopt);
    lastFolderId_ = other.lastFolderId_;
    fileForm_ = other.fileForm_;
    notify().treeReset();
}

Folder* FolderTree::nextSibling(const Folder* f) const {
    const auto& siblings = siblingsOf(f->parent_);
    return f->index_ + 1 < static_cast<int>(siblings.size()) ? siblings[f->index_ + 1].get() : nullptr;
}

Folder* FolderTree::previousSibling(const Folder* f) const {
    return f->index_ > 0 ? siblingsOf(f->parent_)[f->index_ - 1].get() : nullptr;
}

Folder* FolderTree::previousVisible(const Folder* f) const {
    Folder* p = previousSibling(f);
    if (!p)
        return f->parent_;
    while (p->expanded_ && !p->children_.empty())
        p = p->children_.back().get();
    return p;
}

Folder* FolderTree::next(const Folder* f) const {
    if (!f->children_.empty())
        return f->children_.front().get();
    for (const Folder* at = f; at; at = at->parent_)
        if (Folder* sibling = nextSibling(at))
            return sibling;
    return nullptr;
}

Folder* FolderTree::last() const {
    Folder* f = top_.empty() ? nullptr : top_.back().get();
    while (f && !f->children_.empty())
        f = f->children_.back().get();
    return f;
}

void FolderTree::forEach(const std::function<void(Folder&)>& visit) const {
    for (Folder* f = first(); f; f = next(f))
        visit(*f);
}

int FolderTree::folderCount() const {
    int n = 0;
    for (Folder* f = first(); f; f = next(f))
        ++n;
    return n;
}

void FolderTree::setExpanded(Folder* f, bool on) {
    if (f->expanded_ == on)
        return;
    f->expanded_ = on;
    notify().folderChanged(f);
}

void FolderTree::expandAll() {
    for (Folder* f = first(); f; f = next(f))
        setExpanded(f, true);
}

void FolderTree::setSelected(Folder* f, bool on) {
    if (f->selected_ == on)
        return;
    f->selected_ = on;
    notify().folderChanged(f);
}

void FolderTree::clearSelection() {
    for (Folder* f = first(); f; f = next(f))
        setSelected(f, false);
}

void FolderTree::setFocused(Folder* f) {
    if (f == focused_)
        return;
    notify().focusChanging(focused_);
    focused_ = f;
    focusedIdAsRead_.reset();
    notify().focusChanged(f);
}

qint32 FolderTree::focusedIdToWrite() const {
    return focusedIdAsRead_.value_or(focused_ ? focused_->record.folderId() : -1);
}

// Level by level without recursion, so deep nesting cannot exhaust the stack.
void FolderTree::sortAll(const Compare& lessThan) {
    notify().layoutAboutToChange();
    std::vector<Folder*> pending{nullptr};
    while (!pending.empty()) {
        Folder* parent = pending.back();
        pending.pop_back();
        auto& siblings = siblingsOf(parent);
        std::stable_sort(siblings.begin(), siblings.end(),
                         [&](const auto& a, const auto& b) { return lessThan(*a, *b); });
        reindex(siblings, parent);
        for (auto& f : siblings)
            if (!f->children_.empty())
                pending.push_back(f.get());
    }
    notify().layoutChanged();
}

void FolderTree::notifyChanged(Folder* f) {
    notify().folderChanged(f);
}

void FolderTree::buildNewFile() {
    beginUpdate();
    clear();
    Folder* home = addChild(nullptr);
    home->record.setExpanded(true);
    home->record.setName(QStringLiteral("Quorvin"));
    Folder* first = addChild(home);
    first->record.setExpanded(true);
    first->record.setFolderId(takeNextFolderId());
    first->record.setName(QStringLiteral("Folder 1"));
    setSelected(home, true);
    expandAll();
    endUpdate();
    setFocused(home);
}
