#include "core/sync/BackgroundSync.h"

#include "core/document/ContactDocument.h"
#include "core/log/LogCategories.h"
#include "core/model/FolderTree.h"

#include <QThread>

BackgroundSync::BackgroundSync(ContactDocument& document, QString picturesFolder, QObject* parent)
    : QObject(parent), m_document(document), m_pictures(std::move(picturesFolder)) {
    connect(&m_document, &ContactDocument::contentReplaced, this, [this] { m_stale = isRunning(); });
}

BackgroundSync::~BackgroundSync() {
    if (m_thread) {
        // Ends the worker's waits for the server at once (its requests fail, nothing is applied):
        // a window closing never waits for a silent server's timeouts.
        m_thread->exit();
        m_thread->wait();
        delete m_thread;
    }
}

bool BackgroundSync::start(const QString& user, const QString& password, qint32 folderId) {
    if (isRunning())
        return false;
    m_plans.clear();
    m_outcomes.clear();
    m_stale = false;
    const SyncState& state = m_document.syncState();
    m_document.tree().forEach([&](Folder& folder) {
        const qint32 id = folder.record.folderId();
        const FolderBinding* bound = state.binding(id);
        if (bound && (folderId < 0 || folderId == id))
            m_plans.push_back(FolderSync::plan(m_document, folder, bound->addressBook, user, m_pictures));
    });
    m_thread = QThread::create([this, user, password] { exchangeAll(user, password); });
    connect(m_thread, &QThread::finished, this, &BackgroundSync::applyAll);
    m_thread->start();
    return true;
}

// On the worker thread: touches the plans and outcomes only, never the document.
void BackgroundSync::exchangeAll(const QString& user, const QString& password) {
    CardDavClient client(user, password, m_options);
    const int total = int(m_plans.size());
    for (int i = 0; i < total; ++i) {
        const QString name = m_plans[i].folderName;
        QMetaObject::invokeMethod(
            this, [this, i, total, name] { emit progress(i, total, name); }, Qt::QueuedConnection);
        m_outcomes.push_back(FolderSync::exchange(m_plans[i], client));
    }
}

void BackgroundSync::applyAll() {
    m_thread->deleteLater();
    m_thread = nullptr;
    SyncSummary summary;
    for (std::size_t i = 0; i < m_plans.size() && i < m_outcomes.size(); ++i) {
        if (m_stale) {
            m_outcomes[i].report.refusal = QStringLiteral("another file was opened during the sync");
            m_outcomes[i].changedHere = false;
        }
        const FolderSync::Report report = FolderSync::apply(m_document, m_plans[i], std::move(m_outcomes[i]));
        if (!report.ok())
            qCWarning(lcSync) << "sync of folder" << m_plans[i].folderName << "failed:" << report.problem();
        summary.add(m_plans[i].folderName, report);
    }
    emit finished(summary);
}
