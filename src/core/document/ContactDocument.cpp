#include "core/document/ContactDocument.h"

#include "core/log/LogCategories.h"
#include "core/model/FolderContactBlock.h"
#include "core/storage/AutoSaveClock.h"

#include <QDir>
#include <QFileInfo>

ContactDocument::ContactDocument(QObject* parent) : QObject(parent), m_fileName(AutoSaveClock::untitledFileName()) {}

bool ContactDocument::isUntitled() const { return AutoSaveClock::isUntitled(m_fileName); }

void ContactDocument::setModified(bool modified) {
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void ContactDocument::setPasswordHash(const QByteArray& hash) {
    m_passwordHash = hash;
    setModified(true);
}

void ContactDocument::setFileName(const QString& name) {
    if (m_fileName == name)
        return;
    m_fileName = name;
    emit fileNameChanged(name);
}

void ContactDocument::reset() {
    {
        BulkUpdateFlag::Scope bulk(m_bulk);
        m_tree.clear();
        m_tree.setLastFolderId(100);
        m_tree.buildNewFile();
    }
    m_passwordHash.clear();
    setFileName(AutoSaveClock::untitledFileName());
    setModified(false);
    emit contentReplaced();
}

void ContactDocument::newFile() {
    {
        BulkUpdateFlag::Scope bulk(m_bulk);
        m_tree.buildNewFile();
    }
    setFileName(AutoSaveClock::untitledFileName());
    setModified(true);
    emit contentReplaced();
}

ContactFile::ReadResult ContactDocument::open(const QString& path, const ContactFile::PasswordPrompt& prompt) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    ContactFile::ReadResult result;
    {
        BulkUpdateFlag::Scope bulk(m_bulk);
        FolderTree fresh;
        result = ContactFile::read(fullPath, fresh, prompt);
        if (!result.ok()) {
            if (result.status != ContactFile::ReadStatus::Cancelled)
                qCWarning(lcFile) << "not opened:" << QDir::toNativeSeparators(fullPath)
                                  << ContactFile::statusName(result.status) << result.message;
            return result;
        }
        m_tree.takeContentFrom(fresh);
        if (Folder* first = m_tree.first(); first && !m_tree.focused()) {
            m_tree.setSelected(first, true);
            m_tree.setFocused(first);
        }
    }
    m_passwordHash = result.passwordHash;
    setFileName(fullPath);
    setModified(false);
    emit contentReplaced();
    return result;
}

ContactDocument::SaveResult ContactDocument::save(bool makeBak, LostContacts lost) {
    if (isUntitled())
        return {SaveResult::Status::Failed, QStringLiteral("The file has no name yet."), {}};
    return writeTo(m_fileName, makeBak, lost);
}

ContactDocument::SaveResult ContactDocument::saveAs(const QString& path, bool makeBak, LostContacts lost) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    SaveResult result = writeTo(fullPath, makeBak, lost);
    if (result.ok())
        setFileName(fullPath);
    return result;
}

ContactDocument::SaveResult ContactDocument::writeTo(const QString& path, bool makeBak, LostContacts lost) {
    emit aboutToSave();
    const QList<Folder*> lostFolders = foldersWithLostContacts();
    if (!lostFolders.isEmpty()) {
        if (lost == LostContacts::Refuse) {
            SaveResult refused{SaveResult::Status::ContactsLost, lostContactsReason(), {}};
            for (const Folder* f : lostFolders)
                refused.lostFolders << f->record.name();
            return refused;
        }
        // The user agreed to write these folders without the contacts the file no longer holds.
        for (Folder* f : lostFolders) {
            qCWarning(lcFile) << "writing folder" << f->record.name() << "without its lost contacts";
            f->setContacts({});
            f->unreadableRest.clear();
            f->record.setContactCount(0);
        }
    }
    SafeFileWriter::Result written;
    {
        BulkUpdateFlag::Scope bulk(m_bulk);
        QDir().mkpath(QFileInfo(path).absolutePath());
        written = ContactFile::save(path, m_tree, m_passwordHash, makeBak);
    }
    if (!written.ok) {
        qCWarning(lcFile) << "save failed:" << written.error;
        return {SaveResult::Status::Failed, written.error, {}};
    }
    setModified(false);
    return {SaveResult::Status::Saved, {}, {}};
}

QString ContactDocument::addContacts(Folder& folder, const std::function<int(QByteArray& block)>& append) {
    emit contactsAboutToBeAdded(&folder);
    std::optional<QByteArray> block = folder.readContacts();
    QByteArray unreadable;
    // Contacts written behind damaged bytes could never be read back.
    const QString damage = block ? FolderContactBlock::unpackEach(*block, [](ContactRecord&&) {}, &unreadable)
                                 : folder.contactsProblem();
    if (!damage.isEmpty()) {
        emit contactsAdded(&folder);
        return QStringLiteral("The contacts of the folder \"%1\" cannot all be read (%2), so nothing is added to it.")
            .arg(folder.record.name(), damage);
    }
    folder.setContacts({}); // the block grows in place instead of being copied
    const int added = append(*block);
    folder.setContacts(std::move(*block));
    folder.record.setContactCount(folder.record.contactCount() + added);
    m_tree.notifyChanged(&folder);
    if (added > 0)
        setModified(true);
    emit contactsAdded(&folder);
    return {};
}

QList<Folder*> ContactDocument::foldersWithLostContacts() const {
    QList<Folder*> lost;
    for (Folder* f = m_tree.first(); f; f = m_tree.next(f))
        if (f->contactsLost())
            lost << f;
    return lost;
}

QString ContactDocument::lostContactsReason() const {
    for (const Folder* f = m_tree.first(); f; f = m_tree.next(f))
        if (f->contactsLost())
            return f->contactsProblem();
    return {};
}
