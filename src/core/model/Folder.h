#pragma once

#include "core/model/BlockSource.h"
#include "core/model/FolderRecord.h"
#include "core/model/HeldBlock.h"
#include "core/model/TextFormConversion.h"

#include <QByteArray>
#include <QIODevice>

#include <memory>
#include <optional>
#include <vector>

class FolderTree;

// One folder of the tree: its record, its contact block and its place among its siblings.
class Folder {
public:
    FolderRecord record;

    // The folder's FolderContactBlock, its texts in the Unicode form; out of date while the folder's
    // contacts are in the list. A block still in the source it was read from is copied out (and
    // turned to the Unicode form) on each call. nullopt when the source cannot give it: damage to
    // report, never an empty folder.
    std::optional<QByteArray> readContacts() const;
    // The block in the Unicode form without a copy where it can be had so (a block in memory, or
    // in a source held in memory in that form); valid while the folder and its block stay as they
    // are. Otherwise a copy; no cut is noted, unlike readContacts().
    std::optional<QByteArray> viewContacts() const { return held().view(); }
    // The block as it stands, for work on another thread that must not see later changes.
    HeldBlock held() const;
    // Gives the folder back a block it held before, version and all (an undone change).
    void restoreHeld(const HeldBlock& held);
    void setContacts(QByteArray block);
    // False, changing nothing, when the block cannot be read.
    bool appendContacts(const QByteArray& bytes);
    // The block lies in a source that can no longer give it: it can be neither read nor written out.
    bool contactsLost() const { return source_ && !source_->isIntact(); }
    QString contactsProblem() const { return source_ ? source_->problem() : QString(); }
    bool contactsInFile() const { return source_ != nullptr; }
    qint64 contactsSize() const { return source_ ? sourceLength_ : contacts_.size(); }
    // Writes the block in the file's text form; a block still in its source in that form is copied
    // without another copy in memory.
    bool writeContacts(QIODevice& device, TextForm form) const;
    // Leaves the block where it lies in the source it was read from, its texts in `form`.
    void setContactsInFile(std::shared_ptr<const BlockSource> source, qint64 offset, qint64 length,
                           TextForm form = TextForm::Unicode);
    // A number no other block of this run has had: it changes whenever the block does, so what is
    // worked out from a block (the search's folded texts) can be kept under it.
    quint64 contactsVersion() const { return version_; }
    // Whether every text of the block can be written in Windows-1252.
    bool contactsFitCodePage() const;
    // Whether a contact of the folder carries an extension area (a block in the Windows-1252 form has none).
    bool contactsHaveExtensions() const;
    // Texts that were shortened when the block came to the Unicode form, and those that writing it
    // in `form` would shorten; the user hears of them before they are saved.
    std::vector<TextCut> textCuts(TextForm form) const;
    // The file was written in `form`: a block still in a source of the other form is taken into
    // memory as it was written, and the cuts told before the save are forgotten.
    void takeWrittenForm(TextForm form);
    // Texts shortened when a block in the other form came into memory (a paste), told before saving.
    void noteTextCuts(std::vector<TextCut> cuts) { cuts_ = std::move(cuts); }

    // Bytes of a damaged block that could not be read as contacts while the folder is unpacked;
    // packing writes them back after the contacts so the user's bytes are never dropped.
    QByteArray unreadableRest;

    ~Folder();
    Folder() = default;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    Folder* parent() const { return parent_; } // nullptr for a top-level folder
    int childCount() const { return static_cast<int>(children_.size()); }
    Folder* child(int index) const { return children_[index].get(); }
    int indexInParent() const { return index_; }
    bool isExpanded() const { return expanded_; }
    bool isSelected() const { return selected_; }
    int depth() const { return depth_; }         // 0 for a top-level folder
    bool isInside(const Folder* ancestor) const; // true when ancestor is this folder or above it

private:
    friend class FolderTree;
    Folder* parent_ = nullptr;
    int index_ = 0;
    int depth_ = 0;
    bool expanded_ = false;
    bool selected_ = false;
    std::vector<std::unique_ptr<Folder>> children_;
    QByteArray contacts_;
    std::shared_ptr<const BlockSource> source_;
    qint64 sourceOffset_ = 0;
    qint64 sourceLength_ = 0;
    TextForm sourceForm_ = TextForm::Unicode;
    quint64 version_ = nextVersion();
    static quint64 nextVersion();
    mutable std::vector<TextCut> cuts_;
};
