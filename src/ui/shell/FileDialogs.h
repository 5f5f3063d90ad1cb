#pragma once

#include "core/storage/ContactFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The dialogs the File commands open, as replaceable functions so that tests answer them without a
// modal window. Each file dialog gets its start folder and returns the chosen path, empty when
// cancelled.
struct FileDialogs {
    std::function<QString(const QString& startFolder)> chooseFileToOpen;
    std::function<QString(const QString& startFolder)> chooseFileToSave;
    // "Set or change password for this file": the key of the new password (nullptr removes it);
    // nullopt when cancelled.
    std::function<std::optional<std::shared_ptr<const FileKey>>(bool passwordInForce, bool showHints)> changePassword;
    // The password of a protected file being opened; nullopt when cancelled.
    ContactFile::PasswordPrompt askPassword;

    // The program's own dialogs, owned by `parent`.
    static FileDialogs standard(QWidget* parent);
    // The name with the contact file extension when it has none.
    static QString withDefaultExtension(const QString& path);
};
