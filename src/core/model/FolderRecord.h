#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include "core/text/StoredText.h"

#include <array>

// The 132-byte record of one folder, kept as its stored image in the text form it was read in:
// reserved fields and the bytes after the name travel unchanged. A name that Windows-1252 cannot
// write turns the record to the Unicode form.
class FolderRecord {
public:
    static constexpr int kSize = 132;
    static constexpr int kNameCapacity = 80;

    FolderRecord() = default;
    static FolderRecord fromBytes(const char* bytes, TextForm form = TextForm::Unicode) {
        FolderRecord r;
        std::copy(bytes, bytes + kSize, r.bytes_.begin());
        r.form_ = form;
        return r;
    }
    TextForm form() const { return form_; }
    // The record with its name in the other form; a name longer than 80 bytes there is cut at a
    // character boundary (`cut` tells).
    FolderRecord inForm(TextForm form, bool* cut = nullptr) const;

    const char* bytes() const { return bytes_.data(); }

    bool expanded() const { return bytes_[0] != 0; }
    void setExpanded(bool on) { bytes_[0] = on ? 1 : 0; }
    qint32 folderId() const { return get(4); }
    void setFolderId(qint32 v) { set(4, v); }
    bool isHome() const { return folderId() == 0; }
    QByteArray nameBytes() const; // in the record's form
    QByteArray unicodeNameBytes() const { return inForm(TextForm::Unicode).nameBytes(); }
    QString name() const;
    // Cut to 80 bytes of the record's form, whole characters; bytes after the name stay as they were.
    void setName(const QString& name);
    qint32 level() const { return get(96); }
    void setLevel(qint32 v) { set(96, v); }
    qint32 contactCount() const { return get(100); }
    void setContactCount(qint32 v) { set(100, v); }
    qint32 flagIndex() const { return get(112); }
    void setFlagIndex(qint32 v) { set(112, v); }
    qint32 iconIndex() const { return get(116); }
    void setIconIndex(qint32 v) { set(116, v); }
    quint32 textColor() const { return static_cast<quint32>(get(128)); }
    void setTextColor(quint32 v) { set(128, static_cast<qint32>(v)); }

    bool operator==(const FolderRecord&) const = default;

private:
    qint32 get(int offset) const { return qFromLittleEndian<qint32>(bytes_.data() + offset); }
    void set(int offset, qint32 v) { qToLittleEndian<qint32>(v, bytes_.data() + offset); }

    std::array<char, kSize> bytes_{};
    TextForm form_ = TextForm::CodePage;
};
