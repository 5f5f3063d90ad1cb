#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class ContactRecord;
class Folder;
class FolderTree;

// Groups of contacts across the whole file that are likely one person: the same name written
// differently (case, blanks, accents, letters such as ø/o and æ/ae, "Last, First" against "First
// Last"), the same e-mail address in any case, or the same telephone number (its digits). Names
// that are merely alike are not grouped.
namespace DuplicateGroups {

struct Member {
    const Folder* folder;
    int place; // in the folder's stored order, from 0
};
using Group = std::vector<Member>; // in the navigator's order of folders, then by place

struct Result {
    std::vector<Group> groups; // in the order of their first members
    QStringList damaged;       // folders whose contacts could not all be read, with the damage
};

Result find(const FolderTree& tree);

// What a contact is matched by; empty when it gives nothing to match.
QString nameKey(const QString& name);
QString emailKey(const QString& address);
QString phoneKey(const QString& number); // its digits, at least 6, "00" in front taken as "+"

// Every key a contact is matched by, its kind in front ("n:", "e:", "t:").
QStringList keysOf(const ContactRecord& contact);
// What joined a group's contacts, in the user's words: "same name", "same e-mail", "same telephone".
QStringList sharedKeys(const std::vector<ContactRecord>& contacts);

} // namespace DuplicateGroups
