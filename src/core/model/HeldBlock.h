#pragma once

#include "core/model/BlockSource.h"
#include "core/model/TextFormConversion.h"

#include <QByteArray>

#include <memory>
#include <optional>

// A folder's block as it stood when taken, readable from any thread whatever then happens to the
// folder: for work done on another thread ahead of a search.
class HeldBlock {
public:
    HeldBlock(quint64 version, QByteArray inMemory) : version_(version), inMemory_(std::move(inMemory)) {}
    HeldBlock(quint64 version, std::shared_ptr<const BlockSource> source, qint64 offset, qint64 length, TextForm form)
        : version_(version), source_(std::move(source)), offset_(offset), length_(length), form_(form) {}

    // The folder's block version when it was taken.
    quint64 version() const { return version_; }
    qint64 size() const { return source_ ? length_ : inMemory_.size(); }
    // The block in the Unicode form, without a copy where it lies in memory in that form (valid
    // while this is kept); nullopt when its source cannot give it.
    std::optional<QByteArray> view() const;
    // A copy of the block in the Unicode form; the texts a conversion from Windows-1252 shortened go
    // to `cuts` when given.
    std::optional<QByteArray> copy(std::vector<TextCut>* cuts = nullptr) const;

private:
    friend class Folder; // an undone change gives a folder back the very block it held
    quint64 version_ = 0;
    QByteArray inMemory_;
    std::shared_ptr<const BlockSource> source_;
    qint64 offset_ = 0;
    qint64 length_ = 0;
    TextForm form_ = TextForm::Unicode;
};
