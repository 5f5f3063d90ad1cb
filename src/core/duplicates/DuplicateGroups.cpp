/*
 * Gathers contacts that share a key for name, e-mail or telephone into groups. find() walks the
 * tree once and numbers the contacts as they come; KeyIndex sees each of their keys and has Groups
 * join two contacts when a key turns up again. Joining carries over: when A and B share a name,
 * and B and C a telephone number, all three form one group though A and C have nothing in common.
 * A contact's number is its index both in members and in Groups, so the two must grow together.
 */
#include "core/duplicates/DuplicateGroups.h"

#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"
#include "core/sync/SyncCard.h"
#include "core/text/SearchFold.h"

#include <algorithm>
#include <unordered_map>

namespace DuplicateGroups {

namespace {

constexpr int kFewestPhoneDigits = 6; // fewer are extensions and short codes, shared by strangers

// Contacts joined into groups as keys they share are found.
class Groups {
public:
    int add() {
        parent_.push_back(static_cast<int>(parent_.size()));
        return parent_.back();
    }
    // Climbs to the contact that stands for the group and shortens the way for later calls by
    // hanging each visited contact on its grandparent. With 3 under 2, 2 under 1 and 1 under 0,
    // root(3) moves 3 to 1 and then ends at 0.
    int root(int i) {
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    void join(int a, int b) {
        // The roots are joined, not the contacts themselves; moving a single contact would leave
        // the rest of its group behind.
        a = root(a);
        b = root(b);
        if (a != b)
            parent_[std::max(a, b)] = std::min(a, b); // the first contact stays the root
    }
    int size() const { return static_cast<int>(parent_.size()); }

private:
    std::vector<int> parent_;
};

// Remembers the first contact seen with each key. Joining every later holder to that one is enough
// to bring them under one root, so no list of holders is needed. Empty keys are passed over, as
// they would join all contacts that lack a value.
class KeyIndex {
public:
    void add(const QString& key, int contact, Groups& groups) {
        if (key.isEmpty())
            return;
        const auto [it, fresh] = first_.try_emplace(key, contact);
        if (!fresh)
            groups.join(it->second, contact);
    }

private:
    std::unordered_map<QString, int> first_;
};

void addContact(const ContactRecord& contact, int number, KeyIndex& keys, Groups& groups) {
    for (const QString& key : keysOf(contact))
        keys.add(key, number, groups);
}

} // namespace

QString nameKey(const QString& name) {
    // A sync's conflict copy is the same person, kept for the user to merge.
    QString ordered = name.endsWith(SyncCard::kConflictSuffix) ? name.chopped(SyncCard::kConflictSuffix.size()) : name;
    const QString plain = ordered;
    // "Last, First" is "First Last".
    if (const qsizetype comma = plain.indexOf(u','); comma > 0)
        ordered = plain.mid(comma + 1) + u' ' + plain.left(comma);
    const QString folded = SearchFold::folded(ordered);
    QString key;
    // A run of other characters becomes one blank, written only when a letter or digit follows, so
    // none is left at either end. "Berg, Anna-Lise" is turned to " Anna-Lise Berg" above and ends
    // as "anna lise berg".
    bool gap = false;
    for (const QChar c : folded) {
        if (c.isLetterOrNumber() || c.isMark()) {
            if (gap && !key.isEmpty())
                key += u' ';
            key += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return key;
}

QString emailKey(const QString& address) {
    // Text without an @ gives no key, so two contacts with the same placeholder there are not
    // matched by it.
    const QString trimmed = address.trimmed().toLower();
    return trimmed.contains(u'@') ? trimmed : QString();
}

QString phoneKey(const QString& number) {
    QString digits;
    for (const QChar c : number)
        if (c.isDigit())
            digits += QChar(u'0' + c.digitValue());
    // A "+" was dropped with the other non-digits, so "+45 12 34 56 78" and "0045 12345678" both
    // give "4512345678". The prefix goes before the length is tested and does not count towards
    // it.
    if (digits.startsWith(QLatin1String("00")))
        digits.remove(0, 2);
    return digits.size() >= kFewestPhoneDigits ? digits : QString();
}

QStringList keysOf(const ContactRecord& contact) {
    // The kind in front keeps a name made of digits from meeting a telephone number, and
    // sharedKeys reads the kind back from that first character.
    QStringList keys;
    if (const QString name = nameKey(contact.text("Name")); !name.isEmpty())
        keys << QStringLiteral("n:") + name;
    const auto addMail = [&](const QString& address) {
        if (const QString key = emailKey(address); !key.isEmpty())
            keys << QStringLiteral("e:") + key;
    };
    const auto addPhone = [&](const QString& phone) {
        if (const QString key = phoneKey(phone); !key.isEmpty())
            keys << QStringLiteral("t:") + key;
    };
    addMail(contact.text("DefEMailAddress"));
    for (const ListEntry& mail : contact.entries(ListSlot::EMails))
        addMail(mail.text("EMailAddress"));
    addPhone(contact.text("DefCountryCode") + contact.text("DefAreaCode") + contact.text("DefTelephoneNumber"));
    for (const ListEntry& phone : contact.entries(ListSlot::Telephone))
        addPhone(phone.text("CountryCode") + phone.text("AreaCode") + phone.text("TelephoneNumber"));
    // A default that is also a list entry gives its key twice. sharedKeys counts holders by key,
    // so a repeat would make one contact look like two.
    keys.removeDuplicates();
    return keys;
}

QStringList sharedKeys(const std::vector<ContactRecord>& contacts) {
    std::unordered_map<QString, int> holders;
    for (const ContactRecord& contact : contacts)
        for (const QString& key : keysOf(contact))
            ++holders[key];
    const struct {
        QChar kind;
        const char* words;
    } kinds[] = {{u'n', "same name"}, {u'e', "same e-mail"}, {u't', "same telephone"}};
    QStringList shared;
    // Going through the kinds, not the map, gives the words a fixed order and names each kind
    // once, however many keys of it are shared.
    for (const auto& kind : kinds)
        if (std::any_of(holders.begin(), holders.end(),
                        [&](const auto& held) { return held.second > 1 && held.first.front() == kind.kind; }))
            shared << QLatin1String(kind.words);
    return shared;
}

Result find(const FolderTree& tree) {
    Result result;
    std::vector<Member> members;
    Groups groups;
    KeyIndex keys;
    result.damaged =
        FolderContactBlock::forEachContactInTree(tree, [&](Folder& folder, int place, ContactRecord&& contact) {
            members.push_back({&folder, place});
            addContact(contact, groups.add(), keys, groups);
        });
    // Each group is numbered by its first member, so walking the contacts in order gives the groups
    // in the order of their first members.
    std::unordered_map<int, size_t> groupOf;
    std::vector<Group> all;
    for (int i = 0; i < groups.size(); ++i) {
        const int root = groups.root(i);
        // all.size() is the index the new group is about to get; for a root met before, the stored
        // index stands.
        const auto [it, fresh] = groupOf.try_emplace(root, all.size());
        if (fresh)
            all.emplace_back();
        all[it->second].push_back(members[i]);
    }
    for (Group& group : all)
        if (group.size() > 1)
            result.groups.push_back(std::move(group));
    return result;
}

} // namespace DuplicateGroups
