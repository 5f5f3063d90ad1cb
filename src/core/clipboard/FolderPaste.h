#pragma once

#include "core/model/FolderTree.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Folder clipboard data becoming folders again: each top-level folder of the data a new last child
// of the target (nullptr: the top level), with its sub-tree, records and contacts. Pasted folders
// keep the ids they were copied with; LastFolderId stays as it is.
namespace FolderPaste {

struct Result {
    QList<Folder*> added; // the new top-level folders, in order
    // Copies named anew beside a folder of the same name: the copied name and the copy's.
    QList<QPair<QString, QString>> renamed;
    QString error; // a corruption message; what was read before it stays
    bool changed() const { return !added.isEmpty(); }
};

// The caption runs through the duplicate rule against the new folder's siblings, the new folder
// itself not among them (it would always match its own copied name). Nothing is sorted.
Result paste(FolderTree& tree, Folder* target, const QByteArray& data, bool allowDuplicateNames);

} // namespace FolderPaste
