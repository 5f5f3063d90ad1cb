#include "core/model/HeldBlock.h"

std::optional<QByteArray> HeldBlock::view() const {
    if (source_ && form_ == TextForm::Unicode)
        if (const char* bytes = source_->view(offset_, length_))
            return QByteArray::fromRawData(bytes, length_);
    return copy();
}

std::optional<QByteArray> HeldBlock::copy(std::vector<TextCut>* cuts) const {
    if (!source_)
        return inMemory_;
    QByteArray block(length_, Qt::Uninitialized);
    if (!source_->read(offset_, length_, block.data()))
        return std::nullopt;
    if (form_ != TextForm::Unicode)
        TextFormConversion::convertBlock(block, form_, TextForm::Unicode, cuts);
    return block;
}
