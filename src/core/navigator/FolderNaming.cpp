#include "core/navigator/FolderNaming.h"

#include "core/text/Cp1252.h"
#include "core/text/StoredText.h"

namespace FolderNaming {

namespace {

// The name as FolderRecord::setName stores it in the Unicode form, cut to the capacity.
QByteArray storedForm(const QString& name) {
    return StoredText::encode(name, FolderRecord::kNameCapacity);
}

} // namespace

bool sameName(const QByteArray& a, const QByteArray& b) {
    return Cp1252::foldAsciiLetters(a) == Cp1252::foldAsciiLetters(b);
}

bool isDuplicate(const FolderTree& tree, const Folder* parent, const QString& name, const Folder* except) {
    const QByteArray wanted = storedForm(name);
    for (int i = 0; i < tree.childCount(parent); ++i)
        if (tree.child(parent, i) != except && sameName(tree.child(parent, i)->record.unicodeNameBytes(), wanted))
            return true;
    return false;
}

QString newFolderName(const FolderTree& tree, const Folder* parent, int firstNumber, bool allowDuplicates) {
    int n = firstNumber;
    auto name = [&n] { return QStringLiteral("New Folder ") + QString::number(n); };
    if (!allowDuplicates)
        while (n < kLastNewFolderNumber && isDuplicate(tree, parent, name()))
            ++n;
    return name();
}

QString copyName(const FolderTree& tree, const Folder* parent, const QString& name, const Folder* except) {
    for (int n = 2; n < kLastNewFolderNumber; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
        if (!isDuplicate(tree, parent, candidate, except))
            return candidate;
    }
    return name;
}

QString duplicateMessage(const QString& name) {
    return QStringLiteral("\"") + name + QStringLiteral("\"\n\r\n\r") +
           QStringLiteral("There is already an item with this name. If you want to have duplicate names, you need to "
                          "adjust your settings in Quorvin.");
}

QString duplicateInFolderMessage(const QString& name) {
    return QStringLiteral("\"") + name + QStringLiteral("\"\n\r\n\r") +
           QStringLiteral("There is already an item with this name within this folder. If you want to have duplicate "
                          "items, you need to adjust your settings in Quorvin.");
}

FolderTree::Compare sortOrder(bool autoSortTree, TextOrder text) {
    if (!autoSortTree)
        return [](const Folder&, const Folder&) { return false; };
    return [text](const Folder& a, const Folder& b) {
        return TextOrdering::less(a.record.unicodeNameBytes(), b.record.unicodeNameBytes(), text);
    };
}

} // namespace FolderNaming
