#pragma once

#include "core/text/TextOrder.h"

#include "core/model/FolderTree.h"

#include <QByteArray>
#include <QString>

// Folder names: the duplicate rule among siblings, the "New Folder n" names of added folders and the
// order of the AutoSortTree sort.
namespace FolderNaming {

constexpr int kLastNewFolderNumber = 100000;

// Names compared case-insensitively with only A-Z and a-z folded.
bool sameName(const QByteArray& a, const QByteArray& b);
// True when a child of `parent` (nullptr: the top level) other than `except` bears the name as it
// would be stored. A folder being renamed counts among them; a pasted copy is left out.
bool isDuplicate(const FolderTree& tree, const Folder* parent, const QString& name, const Folder* except = nullptr);

// "New Folder n", counting up from `firstNumber` while a child of `parent` bears the name, unless
// duplicates are allowed; the count stops at 100000.
QString newFolderName(const FolderTree& tree, const Folder* parent, int firstNumber, bool allowDuplicates);

// The notices of a refused name: after a rename (or a paste), and after a folder was dropped on a
// folder that already holds one of that name.
// A pasted copy's name beside a folder of the same name: "Chess (2)", "Chess (3)" … the first free.
QString copyName(const FolderTree& tree, const Folder* parent, const QString& name, const Folder* except);
QString duplicateMessage(const QString& name);
QString duplicateInFolderMessage(const QString& name);

// The comparison the tree is sorted by: names in ascending text order when AutoSortTree is on; every
// pair equal (the order kept) when it is off.
FolderTree::Compare sortOrder(bool autoSortTree, TextOrder text);

} // namespace FolderNaming
