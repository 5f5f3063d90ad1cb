/*
 * Checks a requested path and hands it to the File commands, trying again every half second while
 * a modal window is up.
 */
#include "ui/shell/RequestedFileOpener.h"

#include "ui/common/MessagePresenter.h"
#include "ui/shell/FileCommands.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int kRetryMs = 500;

} // namespace

RequestedFileOpener::RequestedFileOpener(FileCommands& files, MessagePresenter& messages, QObject* parent)
    : QObject(parent), m_files(files), m_messages(messages) {}

void RequestedFileOpener::open(const QString& path) {
    if (QApplication::activeModalWidget()) {
        // Using this as the timer's context cancels the wait if the opener is destroyed. The file
        // is checked only after the wait.
        QTimer::singleShot(kRetryMs, this, [this, path] { open(path); });
        return;
    }
    if (!QFileInfo(path).isFile()) {
        m_messages.notice(MessageKind::Error, QStringLiteral("The contact file %1 does not exist.").arg(path));
        return;
    }
    m_files.reopen(path);
}
