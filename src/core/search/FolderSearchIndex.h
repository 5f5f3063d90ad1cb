#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>
#include <stop_token>
#include <vector>

class ContactRecord;
class Folder;
class HeldBlock;

// What a search scans of a folder's contacts: every text of every contact (its lists' entries and
// the words of its notes included) in the folded form, one after another with a separator no
// typed text holds. Folding a block takes longer than scanning it, so the folded texts of each
// block are kept, under the block's version, for the searches after the first.
class FolderSearchIndex {
public:
    static constexpr char16_t kSeparator = 0xFFFF;

    // The folded texts of a folder's block; nullptr when the block cannot be read.
    static std::shared_ptr<const FolderSearchIndex> of(const Folder& folder);
    // Whether the folder's folded texts are kept for its block as it is.
    static bool isKept(const Folder& folder);
    // Folds and keeps the blocks not kept yet, on up to `threads` threads (this one among them),
    // until done or asked to stop.
    static void prepare(const std::vector<HeldBlock>& blocks, int threads, std::stop_token stop = {});
    // Folds a block, or one contact, without keeping it.
    static FolderSearchIndex ofBlock(const QByteArray& block);
    static FolderSearchIndex ofContact(const ContactRecord& record);

    QStringView text() const { return {text_.get(), size_}; }

private:
    static std::shared_ptr<const FolderSearchIndex> foldAndKeep(const HeldBlock& block);

    std::shared_ptr<const char16_t[]> text_;
    qsizetype size_ = 0;
};
