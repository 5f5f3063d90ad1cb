#pragma once

#include "core/sync/CardDavClient.h"
#include "core/sync/FolderSync.h"
#include "core/sync/SyncSummary.h"

#include <QObject>
#include <QString>

#include <vector>

class ContactDocument;
class QThread;

// Syncs the bound folders of the open document without holding up its thread: the plans are taken
// from the document at start, the talk with the server runs on a thread of its own (with a client
// made there), and the results are applied to the document back on its thread, each folder as one
// undo step. A file opened or made new meanwhile drops the results; a failure changes nothing.
class BackgroundSync final : public QObject {
    Q_OBJECT
public:
    BackgroundSync(ContactDocument& document, QString picturesFolder, QObject* parent = nullptr);
    ~BackgroundSync() override; // drops a sync still running, its requests cut short

    void setClientOptions(CardDavClient::Options options) { m_options = options; }
    // Starts a sync of the folders bound in the document's sync state, or only of `folderId` when it
    // is not -1. False, starting nothing, while one runs.
    bool start(const QString& user, const QString& password, qint32 folderId = -1);
    bool isRunning() const { return m_thread != nullptr; }

signals:
    void progress(int done, int total, const QString& folderName);
    void finished(const SyncSummary& summary);

private:
    void exchangeAll(const QString& user, const QString& password);
    void applyAll();

    ContactDocument& m_document;
    QString m_pictures;
    CardDavClient::Options m_options;
    QThread* m_thread = nullptr;
    bool m_stale = false; // the document took another file's content meanwhile
    // Read by the worker while it runs; its outcomes are read here only after it finished.
    std::vector<FolderSync::Plan> m_plans;
    std::vector<FolderSync::Outcome> m_outcomes;
};
