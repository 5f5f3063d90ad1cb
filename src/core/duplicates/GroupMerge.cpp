/*
 * Takes a duplicate group's contacts out of the tree for a merge and puts the merged contact in
 * their place. read() and apply() both go through unpackFolders, which refuses the group when one
 * of its folders is damaged or a member's place does not exist. apply() works on unpacked copies
 * and writes to the folders only after its last check, so a refused merge leaves the tree as it
 * was.
 */
#include "core/duplicates/GroupMerge.h"

#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"

#include <algorithm>
#include <map>

namespace GroupMerge {

namespace {

// The group's folders, as the tree holds them for changing, each with its contacts unpacked.
struct Unpacked {
    std::map<const Folder*, Folder*> folders;
    std::map<const Folder*, std::vector<ContactRecord>> contacts;
    QString problem;
};

Unpacked unpackFolders(const FolderTree& tree, const DuplicateGroups::Group& group) {
    Unpacked out;
    tree.forEach([&](Folder& folder) {
        const bool member = std::any_of(group.begin(), group.end(), [&](const auto& m) { return m.folder == &folder; });
        // The walk goes on after a problem, but the remaining folders are passed over and the
        // first problem is the one reported.
        if (!member || !out.problem.isEmpty())
            return;
        FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(folder);
        if (!unpacked.damage.isEmpty()) {
            out.problem = QStringLiteral("The contacts of the folder \"%1\" cannot all be read (%2), so nothing is "
                                         "merged.")
                              .arg(folder.record.name(), unpacked.damage);
            return;
        }
        out.folders[&folder] = &folder;
        out.contacts[&folder] = std::move(unpacked.contacts);
    });
    if (out.problem.isEmpty())
        for (const DuplicateGroups::Member& m : group)
            if (!out.folders.count(m.folder) || m.place < 0 ||
                m.place >= static_cast<int>(out.contacts[m.folder].size()))
                out.problem =
                    QStringLiteral("The contacts changed since the duplicates were found; nothing is merged.");
    return out;
}

} // namespace

Members read(const FolderTree& tree, const DuplicateGroups::Group& group) {
    Unpacked unpacked = unpackFolders(tree, group);
    Members members{{}, unpacked.problem};
    if (members.problem.isEmpty())
        for (const DuplicateGroups::Member& m : group)
            members.contacts.push_back(unpacked.contacts[m.folder][m.place]);
    return members;
}

OperationResult apply(FolderTree& tree, const DuplicateGroups::Group& group, const ContactRecord& merged,
                      Placed* placed) {
    if (group.size() < 2)
        return OperationResult::failed(QStringLiteral("A merge needs two contacts or more."));
    Unpacked unpacked = unpackFolders(tree, group);
    if (!unpacked.problem.isEmpty())
        return OperationResult::failed(unpacked.problem);
    const DuplicateGroups::Member& first = group.front();
    // Done before anything is erased, while the first member's place is still right.
    unpacked.contacts[first.folder][first.place] = merged;
    std::map<const Folder*, std::vector<int>> leaving;
    for (size_t i = 1; i < group.size(); ++i)
        leaving[group[i].folder].push_back(group[i].place);
    int place = first.place;
    for (auto& [folder, places] : leaving) {
        // From the back, so an erased contact does not shift those still to go: of 2 and 5, 5 goes
        // first and 2 still fits. A place named twice is taken once, as the second erase would hit
        // a neighbour.
        std::sort(places.rbegin(), places.rend());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        std::vector<ContactRecord>& contacts = unpacked.contacts[folder];
        for (const int gone : places) {
            // A group that names its first member again must not erase the merged contact, which
            // now stands there.
            if (gone == first.place && folder == first.folder)
                continue;
            contacts.erase(contacts.begin() + gone);
            // Contacts removed in front move the merged one up: from place 4, with 1 and 3 gone,
            // it ends at 2.
            if (folder == first.folder && gone < first.place)
                --place;
        }
    }
    for (auto& [key, folder] : unpacked.folders) {
        const std::vector<ContactRecord>& contacts = unpacked.contacts[key];
        folder->setContacts(FolderContactBlock::pack(contacts));
        folder->record.setContactCount(static_cast<qint32>(contacts.size()));
        // Told only once the folder's contacts and its count agree again.
        tree.notifyChanged(folder);
    }
    if (placed)
        *placed = {unpacked.folders[first.folder], place};
    return OperationResult::done();
}

} // namespace GroupMerge
