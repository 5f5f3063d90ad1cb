#pragma once

#include "core/document/ContactDocument.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class Folder;
class FolderTree;

// What the commands share: the message on standard error, the folder named by its id, and the save
// that ends an import.
namespace CliSupport {

// The value of "--folder ID" as the only words from `from` on: -1 when there are none; nothing,
// with the reason, when the words hold anything else.
std::optional<qint32> folderOption(const QStringList& words, qsizetype from, QString* why);
// Prints "quorvin-cli: <message>" on standard error and gives back the exit code.
int fail(int code, const QString& message);
// "FILE is damaged: " and the damage of each folder that could not be read whole.
QString damagedText(const QString& file, const QStringList& damaged);
// The first folder with that id in navigator order; nullptr when there is none.
Folder* folderWithId(const FolderTree& tree, qint32 folderId);
// Ok for a save that wrote; otherwise prints why `path` was not written and gives exit code 1.
int reportSave(const ContactDocument::SaveResult& saved, const QString& path);
// Saves the file as the program's Save does (a backup as the settings say); Ok, or the message printed
// and exit code 1.
int saveAsSettingsSay(ContactDocument& document);
// Saves the file as the program's Save does (a backup as the settings say) and prints
// "imported N contacts"; a failed save leaves the file as it was and says so.
int saveImported(ContactDocument& document, int imported);

// One line of standard input without its line end, the bytes read wiped: a password.
QString passwordLine();

} // namespace CliSupport
