/*
 * Writes contacts as tab-separated lines, either from given records or by walking folders, where a
 * folder's own contacts come before those of its sub-folders.
 */
#include "core/clipboard/ContactText.h"

#include "core/model/FolderContactBlock.h"

#include <QStringList>

namespace ContactText {

QString line(const ContactRecord& record) {
    QStringList parts = {record.text("Name"), record.text("DefEMailAddress"), record.text("DefTelephoneNumber")};
    // Only values at the end go, so columns keep their place: "Ann" without e-mail but with
    // telephone 55 gives "Ann", two tabs and "55". The name stays even when empty.
    while (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    return parts.join(QLatin1Char('\t'));
}

QString lines(const std::vector<const ContactRecord*>& records) {
    QString text;
    for (const ContactRecord* record : records)
        text += line(*record) + QLatin1Char('\n');
    return text;
}

namespace {

void addFolder(const Folder& folder, QString& text) {
    for (const ContactRecord& record : FolderContactBlock::unpackFolder(folder).contacts)
        text += line(record) + QLatin1Char('\n');
    for (int i = 0; i < folder.childCount(); ++i)
        addFolder(*folder.child(i), text);
}

} // namespace

QString ofFolders(const std::vector<const Folder*>& folders) {
    QString text;
    for (const Folder* folder : folders)
        addFolder(*folder, text);
    return text;
}

} // namespace ContactText
