#include "cli/CliSupport.h"

#include "cli/CliCommands.h"
#include "core/document/ContactDocument.h"
#include "core/model/FolderTree.h"
#include "core/settings/SettingsStore.h"

#include <sodium.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace CliSupport {

std::optional<qint32> folderOption(const QStringList& words, qsizetype from, QString* why) {
    if (words.size() == from)
        return -1;
    bool ok = false;
    const qint32 id =
        words.size() == from + 2 && words[from] == QLatin1String("--folder") ? words[from + 1].toInt(&ok) : 0;
    if (!ok) {
        *why = QStringLiteral("expected --folder ID after the files (see --help)");
        return std::nullopt;
    }
    return id;
}

int fail(int code, const QString& message) {
    std::fprintf(stderr, "quorvin-cli: %s\n", qPrintable(message));
    return code;
}

Folder* folderWithId(const FolderTree& tree, qint32 folderId) {
    for (Folder* f = tree.first(); f; f = tree.next(f))
        if (f->record.folderId() == folderId)
            return f;
    return nullptr;
}

int reportSave(const ContactDocument::SaveResult& saved, const QString& path) {
    using Status = ContactDocument::SaveResult::Status;
    switch (saved.status) {
    case Status::Saved:
        if (!saved.error.isEmpty())
            std::fprintf(stderr, "quorvin-cli: %s was saved, but %s\n", qPrintable(path), qPrintable(saved.error));
        return CliCommands::Ok;
    case Status::ChangedOnDisk:
        return fail(
            CliCommands::Unreadable,
            QStringLiteral("%1 was changed by another program while this command ran; nothing was written").arg(path));
    case Status::TextsShortened:
        return fail(CliCommands::Unreadable,
                    QStringLiteral("%1 was not saved: %2\nNothing was written; shorten them in the window first.")
                        .arg(path, saved.error));
    case Status::ReadOnly:
    case Status::Busy:
    case Status::Failed:
        break;
    }
    return fail(CliCommands::Unreadable, QStringLiteral("%1 was not saved: %2").arg(path, saved.error));
}

int saveAsSettingsSay(ContactDocument& document) {
    SettingsStore settings;
    if (!settings.read())
        std::fprintf(stderr, "quorvin-cli: %s\n", qPrintable(settings.errorString()));
    return reportSave(document.save(settings.makeBakFile), document.fileName());
}

int saveImported(ContactDocument& document, int imported) {
    if (const int code = saveAsSettingsSay(document); code != CliCommands::Ok)
        return code;
    std::printf("imported %d contacts\n", imported);
    return CliCommands::Ok;
}

QString damagedText(const QString& file, const QStringList& damaged) {
    return QStringLiteral("%1 is damaged: %2").arg(file, damaged.join(QStringLiteral("; ")));
}

QString passwordLine() {
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    QString text = QString::fromStdString(line);
    sodium_memzero(line.data(), line.size());
    return text;
}

} // namespace CliSupport
