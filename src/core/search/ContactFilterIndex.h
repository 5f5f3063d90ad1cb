#pragma once

#include <QByteArray>
#include <QStringView>

#include <memory>
#include <stop_token>
#include <vector>

class ContactRecord;
class Folder;

// What the list's filter box looks through, per contact of a block in stored order: the folded
// name, nickname, e-mail addresses, company and cities, and apart from them the digits of the
// telephone numbers. Folding a large block takes longer than a keystroke may, so the index of each
// block is kept under the block's version for the keystrokes after the first.
class ContactFilterIndex {
public:
    // Separates the texts of a contact; no typed text holds it.
    static constexpr char16_t kSeparator = 0xFFFF;

    // The index of the folder's block as it stands; nullptr when the block cannot be read.
    static std::shared_ptr<const ContactFilterIndex> of(const Folder& folder);
    // The kept index of a block version; nullptr when none is kept.
    static std::shared_ptr<const ContactFilterIndex> kept(quint64 version);
    // Indexes a block (its complete contacts) and keeps it under `version`; nullptr when asked to
    // stop first.
    static std::shared_ptr<const ContactFilterIndex> ofBlock(const QByteArray& block, quint64 version,
                                                             std::stop_token stop = {});
    // Keeps the index of `version` also for `same`, a version of the block with the same texts.
    static void keepAlsoAs(quint64 version, quint64 same);
    // Indexes one contact, kept nowhere.
    static ContactFilterIndex ofContact(const ContactRecord& record);

    int count() const { return static_cast<int>(m_textStarts.size()) - 1; }
    // Every contact's texts one after another; contact c's lie from textStart(c) to textStart(c + 1).
    QStringView texts() const { return m_texts; }
    qsizetype textStart(int contact) const { return m_textStarts[contact]; }
    // Every contact's telephone digits, each number ended by a space.
    QByteArrayView digits() const { return m_digits; }
    qsizetype digitStart(int contact) const { return m_digitStarts[contact]; }

private:
    static ContactFilterIndex build(const QByteArray& block, const std::stop_token& stop = {});

    QString m_texts;
    std::vector<qsizetype> m_textStarts{0};
    QByteArray m_digits;
    std::vector<qsizetype> m_digitStarts{0};
};
