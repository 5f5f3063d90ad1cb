/*
 * Turns file system events around the open document into a changedOnDisk signal. The watcher's
 * events only start the timer, or start it over, so a burst of them ends in one checkNow. That
 * compares a fresh stamp with m_told and asks the document for its disk state only when the two
 * differ. A new file name or replaced content runs follow, which moves the watches and takes the
 * file as it is now for the baseline.
 */
#include "core/document/OpenFileWatch.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

OpenFileWatch::OpenFileWatch(ContactDocument& document, QObject* parent) : QObject(parent), m_document(document) {
    // A writer saves in several steps (a temporary file, a rename): look once they have settled.
    m_settle.setSingleShot(true);
    m_settle.setInterval(400);
    connect(&m_settle, &QTimer::timeout, this, &OpenFileWatch::checkNow);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&document, &ContactDocument::fileNameChanged, this, &OpenFileWatch::follow);
    connect(&document, &ContactDocument::contentReplaced, this, &OpenFileWatch::follow);
    follow();
}

void OpenFileWatch::follow() {
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_told = stamp();
    if (m_document.isUntitled())
        return;
    // The folder too: a file replaced by rename is a new file, which the file's own watch loses.
    const QFileInfo file(m_document.fileName());
    m_watcher.addPath(file.absolutePath());
    if (file.exists())
        m_watcher.addPath(file.absoluteFilePath());
}

QString OpenFileWatch::stamp() const {
    struct stat st {};
    if (m_document.isUntitled() || ::stat(QFile::encodeName(m_document.fileName()).constData(), &st) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("%1 %2 %3.%4").arg(st.st_ino).arg(st.st_size).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
}

void OpenFileWatch::checkNow() {
    if (m_telling || m_document.isUntitled())
        return;
    const QString path = QFileInfo(m_document.fileName()).absoluteFilePath();
    // A file put in place by rename has lost its own watch, and one that was missing never had
    // one; the folder's event leads here and the watch is set again.
    if (QFileInfo::exists(path) && !m_watcher.files().contains(path))
        m_watcher.addPath(path);
    const QString now = stamp();
    if (now == m_told)
        return;
    const ContactDocument::DiskState state = m_document.diskState();
    // Noted before the state is judged, so a touch that left the content alone is not examined
    // again at the next event.
    m_told = now;
    if (state != ContactDocument::DiskState::Changed && state != ContactDocument::DiskState::Missing)
        return;
    // A slot may run an event loop of its own, as a modal dialog does, and the timer can fire in
    // it; the flag turns that nested call away.
    m_telling = true;
    emit changedOnDisk(state);
    m_telling = false;
}
