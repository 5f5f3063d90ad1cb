#pragma once

#include "core/model/ContactRecord.h"
#include "core/model/ListEntry.h"
#include "core/model/ListSlot.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <map>
#include <string_view>
#include <vector>

enum class StoreMode {
    Add,  // a new record: zeroed first, selected, filed in the given folder, blank addresses left out
    Edit, // the loaded record: selection, reserved bytes and folder kept, every address kept
};

// The contact editor's copy of one contact. The pages read and write it; the record is touched only
// by load() and storeInto(). Texts here have no length limit; they are cut to the record's capacities
// when stored. Which fields it carries comes from the record's field table: every text, integer,
// date and money field except the header, the bookkeeping fields and the list counts.
// The height and weight units are integers like the others: codes of MeasureUnits, 0 for no unit.
class ContactWorkCopy {
public:
    ContactWorkCopy();

    // Edit: the header, every carried field and every sub-list of the record; notes copied whole.
    static ContactWorkCopy load(const ContactRecord& record);

    // Writes the header, the carried fields, the sub-lists and their counts into the record.
    // Images are left to PictureStaging::storeOnOk, which writes only the pictures that made it
    // back to the images folder. `folderId` is used by Add only.
    void storeInto(ContactRecord& record, StoreMode mode, const QDateTime& now, qint32 folderId = 0) const;

    // A text longer than its field holds in bytes, which storing would shorten.
    struct OverlongText {
        std::string_view field;
        QString text;
        int capacity; // bytes
    };
    // Every such text, so that the editor can say so before it stores them.
    std::vector<OverlongText> overlongTexts() const;

    // Whether a record field is one of the working copy's own texts, integers, dates or money.
    static bool carries(const FieldDef& field);

    const QString& fullName() const { return m_fullName; }
    void setFullName(const QString& value) { m_fullName = value; }
    const QString& nickname() const { return m_nickname; }
    void setNickname(const QString& value) { m_nickname = value; }
    const QString& description() const { return m_description; }
    void setDescription(const QString& value) { m_description = value; }
    const QString& currency() const { return m_currency; }
    void setCurrency(const QString& value) { m_currency = value; }
    // "Date Added": only the day is stored; an invalid date stores no date.
    const QDate& dateAdded() const { return m_dateAdded; }
    void setDateAdded(const QDate& value) { m_dateAdded = value; }
    // "Date Edited", shown only; storing sets it from the clock (Edit) or clears it (Add).
    const QDateTime& dateEdited() const { return m_dateEdited; }

    // Fields by their record names; asking for a field the copy does not carry is a programming error.
    QString text(std::string_view field) const;
    void setText(std::string_view field, const QString& value);
    qint32 integer(std::string_view field) const;
    void setInteger(std::string_view field, qint32 value);
    double date(std::string_view field) const;
    void setDate(std::string_view field, double value);
    long double money(std::string_view field) const;
    void setMoney(std::string_view field, long double value);

    // The ordered entries of a sub-list (every slot but Notes).
    std::vector<ListEntry>& entries(ListSlot slot) { return m_lists[slotIndex(slot)]; }
    const std::vector<ListEntry>& entries(ListSlot slot) const { return m_lists[slotIndex(slot)]; }
    // Images taken out during the edit; their staged files wait for the end of the edit.
    std::vector<ListEntry>& removedImages() { return m_removedImages; }
    const std::vector<ListEntry>& removedImages() const { return m_removedImages; }

    QByteArray& notes() { return m_notes; }
    const QByteArray& notes() const { return m_notes; }

    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page) { m_currentPage = page; }

private:
    const FieldDef& carried(std::string_view field, FieldKind kind) const;

    QString m_fullName;
    QString m_nickname;
    QString m_description;
    QString m_currency;
    QDate m_dateAdded;
    QDateTime m_dateEdited;

    std::map<std::string_view, QString, std::less<>> m_texts;
    std::map<std::string_view, qint32, std::less<>> m_integers;
    std::map<std::string_view, double, std::less<>> m_dates;
    std::map<std::string_view, long double, std::less<>> m_money;

    std::array<std::vector<ListEntry>, kListSlotCount> m_lists;
    std::vector<ListEntry> m_removedImages;
    QByteArray m_notes;
    int m_currentPage = 0;
};
