/*
 * Keeps the folder bindings in memory and carries them to and from a JSON side file, sealed when a
 * key is given. Reading goes from bytes through unsealing and parsing to bindings, and ends either
 * with all of them or with none and a damage text. That text then makes write() leave the file
 * alone, so what could not be read is not overwritten by an empty state. The lookup and change
 * methods work on the same list by folder id.
 */
#include "core/sync/SyncState.h"

#include "core/storage/FileSeal.h"
#include "core/storage/SafeFileWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

const QLatin1StringView kFormat("Quorvin sync state 1");

QJsonObject toJson(const FolderBinding& binding) {
    QJsonArray contacts;
    // The hash goes out as hexadecimal text, 255 as "ff", because a JSON number read as a double
    // is exact only up to 2^53 and a changed hash would make an untouched contact look edited.
    for (const SyncedContact& c : binding.contacts)
        contacts.append(QJsonObject{{QStringLiteral("uid"), c.uid},
                                    {QStringLiteral("href"), c.href},
                                    {QStringLiteral("etag"), c.etag},
                                    {QStringLiteral("hash"), QString::number(c.hash, 16)}});
    return {{QStringLiteral("folder"), binding.folderId},
            {QStringLiteral("addressBook"), binding.addressBook.toString()},
            {QStringLiteral("user"), binding.user},
            {QStringLiteral("syncToken"), binding.syncToken},
            {QStringLiteral("contacts"), contacts}};
}

bool fromJson(const QJsonObject& object, FolderBinding& binding) {
    // A missing or non-integer folder id becomes -1, which the final check refuses.
    binding.folderId = object.value(QLatin1String("folder")).toInt(-1);
    binding.addressBook = QUrl(object.value(QLatin1String("addressBook")).toString());
    binding.user = object.value(QLatin1String("user")).toString();
    binding.syncToken = object.value(QLatin1String("syncToken")).toString();
    for (const QJsonValue& value : object.value(QLatin1String("contacts")).toArray()) {
        const QJsonObject c = value.toObject();
        bool ok = false;
        SyncedContact contact{c.value(QLatin1String("uid")).toString(), c.value(QLatin1String("href")).toString(),
                              c.value(QLatin1String("etag")).toString(),
                              c.value(QLatin1String("hash")).toString().toULongLong(&ok, 16)};
        // One bad entry refuses the whole binding: without its UID, href or hash a contact could
        // not be matched with its card. An empty etag or sync token is accepted. The binding may
        // be half filled when false is returned, so the caller must discard it.
        if (!ok || contact.uid.isEmpty() || contact.href.isEmpty())
            return false;
        binding.contacts.push_back(std::move(contact));
    }
    return binding.folderId >= 0 && binding.addressBook.isValid();
}

} // namespace

QString SyncState::sideFileOf(const QString& contactFile) {
    return contactFile + QLatin1String(".sync");
}

SyncState SyncState::read(const QString& contactFile, const FileKey* key) {
    SyncState state;
    QFile file(sideFileOf(contactFile));
    // No side file is the normal case of a file with no bound folders, so it is not damage.
    if (!file.exists())
        return state;
    if (!file.open(QIODevice::ReadOnly)) {
        state.m_damage = QStringLiteral("%1 cannot be read: %2").arg(file.fileName(), file.errorString());
        return state;
    }
    QByteArray bytes = file.readAll();
    if (FileSeal::isSealed(bytes, FileSeal::Kind::SyncState)) {
        // This text stands when the side file is sealed but no key was given; with a key, unseal()
        // gets the chance to replace it.
        QString problem = QStringLiteral("the contact file is not protected");
        const std::optional<QByteArray> plain =
            key ? FileSeal::unseal(bytes, *key, &problem, FileSeal::Kind::SyncState) : std::nullopt;
        if (!plain) {
            state.m_damage = QStringLiteral("%1 cannot be unsealed: %2").arg(file.fileName(), problem);
            return state;
        }
        bytes = *plain;
    }
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = json.object();
    // A parse error leaves the root object empty, so the loop below has nothing to visit.
    bool sound = error.error == QJsonParseError::NoError && root.value(QLatin1String("format")).toString() == kFormat;
    for (const QJsonValue& folder : root.value(QLatin1String("folders")).toArray()) {
        FolderBinding binding;
        // Once one folder fails, the rest are no longer parsed, though empty bindings are still
        // added; the clearing below drops them together with the good ones.
        sound = sound && fromJson(folder.toObject(), binding);
        state.m_bindings.push_back(std::move(binding));
    }
    if (!sound) {
        state.m_bindings.clear();
        state.m_damage =
            QStringLiteral("%1 is damaged: it holds no sync state this version can read").arg(file.fileName());
    }
    return state;
}

QString SyncState::write(const QString& contactFile, const FileKey* key) const {
    const QString path = sideFileOf(contactFile);
    // An empty result here means only that there is no error to report: the damaged file stays on
    // disk untouched.
    if (!m_damage.isEmpty())
        return {};
    // Removing the file matters because a stale one would bring the old bindings back at the next
    // read. A file that is already absent counts as success.
    if (m_bindings.empty())
        return QFile::exists(path) && !QFile::remove(path) ? QStringLiteral("%1 could not be removed").arg(path)
                                                           : QString();
    QJsonArray folders;
    for (const FolderBinding& binding : m_bindings)
        folders.append(toJson(binding));
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{QStringLiteral("format"), QString(kFormat)}, {QStringLiteral("folders"), folders}})
            .toJson(QJsonDocument::Indented);
    const SafeFileWriter::Result written = SafeFileWriter::write(
        path,
        [&bytes, key](QIODevice& out) {
            // A short write counts as failure, so a partly written state is reported as an error.
            return key ? FileSeal::seal(bytes, *key, out, FileSeal::Kind::SyncState) : out.write(bytes) == bytes.size();
        },
        false);
    return written.ok ? QString() : written.error;
}

// The pointer leads into the list, so it must not be used after setBinding() or removeBinding().
const FolderBinding* SyncState::binding(qint32 folderId) const {
    const auto found = std::find_if(m_bindings.begin(), m_bindings.end(),
                                    [folderId](const FolderBinding& b) { return b.folderId == folderId; });
    return found == m_bindings.end() ? nullptr : &*found;
}

void SyncState::setBinding(FolderBinding binding) {
    // Removing first keeps one binding per folder. The parameter is a copy, so it survives even
    // when it was taken from the list being changed.
    removeBinding(binding.folderId);
    m_bindings.push_back(std::move(binding));
}

void SyncState::removeBinding(qint32 folderId) {
    std::erase_if(m_bindings, [folderId](const FolderBinding& b) { return b.folderId == folderId; });
}
