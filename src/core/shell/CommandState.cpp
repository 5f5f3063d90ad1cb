/*
 * Derives the title, panel texts and command states from one CommandInput, keeping nothing between
 * calls, so a caller has to ask again after any change.
 */
#include "core/shell/CommandState.h"

#include <QFileInfo>

QString imageCountText(int count) {
    if (count == 1)
        return QStringLiteral(" 1 image ");
    return QStringLiteral(" %1 images ").arg(count);
}

CommandState computeCommandState(const CommandInput& in) {
    CommandState s;
    s.title = QStringLiteral("Lorq - Quorvin / ") + QFileInfo(in.fileName).fileName();
    // The home folder still gets its contacts counted in the panel below, but no folder commands.
    const bool folder = in.hasFocusedFolder && !in.focusedIsHome;
    const bool contact = in.hasFocusedContact && in.hasSelectedContact;
    s.folderPanel = QStringLiteral("Folders: %1").arg(in.folderCount);
    s.contactPanel = QStringLiteral(" Contacts: %1").arg(in.hasFocusedFolder ? in.contactCount : 0);
    s.imagePanel = imageCountText(in.imageCount);
    s.save = in.modified;
    s.contactCommands = contact;
    s.folderCommands = folder;
    const bool pictures = contact && in.imageCount > 0;
    s.firstPreviousImage = pictures && in.imageIndex > 0;
    // Indexes start at 0: with 3 images, index 2 is the last, so 2 < 2 turns this off while
    // first/previous stays on.
    s.lastNextImage = pictures && in.imageIndex < in.imageCount - 1;
    s.removeViewImage = pictures && in.imageIndex < in.imageCount;
    return s;
}
