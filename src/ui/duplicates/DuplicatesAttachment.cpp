/*
 * Opens the duplicates window and takes a group through its merge: read the members, let the user
 * choose the values, form the merged record and store it as one document change. An error at any
 * stage gives a notice and ends the merge, and cancelling ends it silently. The window looks for
 * its groups again after each request, whether or not a merge took place.
 */
#include "ui/duplicates/DuplicatesAttachment.h"

#include "core/document/ContactDocument.h"
#include "core/duplicates/ContactMerge.h"
#include "core/duplicates/GroupMerge.h"
#include "core/model/Folder.h"
#include "ui/common/CommandHost.h"
#include "ui/common/MessagePresenter.h"
#include "ui/duplicates/DuplicatesForm.h"
#include "ui/duplicates/MergeForm.h"

#include <QAction>

namespace {

void mergeGroup(CommandHost& host, const DuplicateGroups::Group& group, QWidget* parent) {
    ContactDocument& document = host.document();
    GroupMerge::Members members = GroupMerge::read(document.tree(), group);
    if (!members.problem.isEmpty()) {
        host.messages().notice(MessageKind::Error, members.problem);
        return;
    }
    QStringList captions;
    // Members and group run in the same order, so index i is one contact in both; a caption reads
    // like "Ann" above "(Family)". This has to come before the contacts are moved into the merge
    // below.
    for (size_t i = 0; i < group.size(); ++i)
        captions << QStringLiteral("%1\n(%2)").arg(members.contacts[i].text("Name"), group[i].folder->record.name());
    ContactMerge merge(std::move(members.contacts));
    // The form writes the user's choices into merge itself, which is why the result is taken from
    // merge after the form closes.
    MergeForm form(merge, captions, parent);
    if (form.exec() != QDialog::Accepted)
        return;
    const ContactMerge::Merged merged = merge.merged();
    if (!merged.ok()) {
        host.messages().notice(MessageKind::Error, merged.problem);
        return;
    }
    const int count = static_cast<int>(group.size());
    // The windows were modal: the tree is as it was when the group was found.
    const OperationResult done = document.changeStoredContacts(
        QStringLiteral("Merge %1 contacts").arg(count), [&](ContactDocument::Shown& shown) {
            GroupMerge::Placed placed;
            OperationResult applied = GroupMerge::apply(document.tree(), group, merged.record, &placed);
            // Placed is filled in by apply, so it can be handed on only after that call.
            shown = {placed.folder, placed.place};
            return applied;
        });
    if (!done.ok()) {
        host.messages().notice(MessageKind::Error, done.why());
        return;
    }
    host.refreshCommandState();
    host.setStatusText(QStringLiteral(" Merged %1 contacts - Ctrl+Z to undo").arg(count));
}

} // namespace

void attachDuplicates(CommandHost& host, QAction& findDuplicates) {
    QObject::connect(&findDuplicates, &QAction::triggered, host.window(), [&host] {
        // A local is enough because exec returns only when the window closes, and the connection
        // below ends with the form.
        DuplicatesForm form(host.document(), host.window());
        QObject::connect(&form, &DuplicatesForm::mergeRequested, &form,
                         [&host, &form](const DuplicateGroups::Group& asked) {
                             const DuplicateGroups::Group group = asked; // the form finds its groups again
                             mergeGroup(host, group, &form);
                             form.refill();
                         });
        form.exec();
    });
}
