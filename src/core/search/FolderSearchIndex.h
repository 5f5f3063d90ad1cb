#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class ContactRecord;
class Folder;

// What a search scans of a folder's contacts: every text of every contact (its lists' entries and
// the words of its notes included) in the folded form, one after another with a separator no
// typed text holds. Folding a block takes longer than scanning it, so the folded texts of each
// block are kept, under the block's version, for the searches after the first.
class FolderSearchIndex {
public:
    static constexpr char16_t kSeparator = 0xFFFF;

    // The folded texts of a folder's block; nullptr when the block cannot be read.
    static std::shared_ptr<const FolderSearchIndex> of(const Folder& folder);
    // Folds a block, or one contact, without keeping it.
    static FolderSearchIndex ofBlock(const QByteArray& block);
    static FolderSearchIndex ofContact(const ContactRecord& record);

    const QString& text() const { return text_; }

private:
    QString text_;
};
