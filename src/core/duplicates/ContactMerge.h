#pragma once

#include "core/model/ContactRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

// Several contacts that are one person, made one. Per field of the record each contact's value, the
// fuller one chosen until the user picks another (text over none, longer text over shorter, a set
// date or number over none); every entry of every list kept, an entry whose value is kept already
// only once; the notes joined in the contacts' order; the kept vCard lines and extension values of
// all. The first contact's UID stays the merged contact's; the others' are kept as vCard lines
// "X-QUORVIN-MERGED-UID", which go out with an export, so the cards they named can still be told.
class ContactMerge {
public:
    // Fields taken together from one contact: a telephone number's three parts, a height and its
    // measure; most rows are one field.
    struct Row {
        QString label;
        std::vector<const FieldDef*> fields;
        QStringList values; // per contact, as shown
        int chosen = 0;     // the contact whose value the merge takes
        bool differs() const;
    };
    // A list of the merged contact: how many entries each contact has and how many the merge keeps.
    struct ListCount {
        ListSlot slot;
        QString label;
        std::vector<int> counts;
        int kept = 0;
    };
    struct Merged {
        ContactRecord record;
        QString problem; // why the contacts cannot be merged; empty when they can
        bool ok() const { return problem.isEmpty(); }
    };

    explicit ContactMerge(std::vector<ContactRecord> contacts);

    const std::vector<ContactRecord>& contacts() const { return m_contacts; }
    const std::vector<Row>& rows() const { return m_rows; }
    void choose(int row, int contact);
    std::vector<ListCount> listCounts() const;
    // Notes joined need a QGuiApplication (the text document's fonts).
    Merged merged() const;

    static constexpr const char* kMergedUidProperty = "X-QUORVIN-MERGED-UID";

private:
    void mergeLists(ContactRecord& merged) const;
    void mergeExtensions(ContactRecord& merged) const;
    void keepDefaultsInLists(ContactRecord& merged) const;
    QString joinNotes(ContactRecord& merged) const;
    int chosenFor(std::string_view field) const;

    std::vector<ContactRecord> m_contacts;
    std::vector<Row> m_rows;
};
