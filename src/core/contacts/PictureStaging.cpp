#include "core/contacts/PictureStaging.h"

#include "core/undo/PictureHold.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/log/LogCategories.h"
#include "core/model/ContactRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

const QString kStagingFolderName = QStringLiteral("tmp53798");

bool isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

QString pictureName(const ListEntry& image) {
    return image.text("FileName");
}

// A folder's files by picture name; a name that is empty never names a file.
class PictureFolder {
public:
    explicit PictureFolder(QString folder) : m_folder(std::move(folder)) {}
    QString picture(const QString& name) const { return name.isEmpty() ? QString() : m_folder + u'/' + name; }
    QString thumbnail(const QString& name) const {
        return name.isEmpty() ? QString() : m_folder + u'/' + PictureStaging::thumbnailName(name);
    }
    bool hasPicture(const QString& name) const { return !name.isEmpty() && isFile(picture(name)); }

private:
    QString m_folder;
};

// Copies (replacing the target) and then deletes the source; on a failed copy the source stays.
bool moveFile(const QString& from, const QString& to, StagingOutcome& outcome) {
    if ((!QFile::exists(to) || QFile::remove(to)) && QFile::copy(from, to)) {
        if (!QFile::remove(from)) {
            qCWarning(lcFile) << "Picture copied but not deleted from" << from;
            outcome.failedFiles << from;
        }
        return true;
    }
    qCWarning(lcFile) << "Could not move picture" << from << "to" << to;
    outcome.failedFiles << from;
    return false;
}

void deleteIfThere(const QString& path, StagingOutcome& outcome) {
    if (isFile(path) && !QFile::remove(path)) {
        qCWarning(lcFile) << "Could not delete staged picture" << path;
        outcome.failedFiles << path;
    }
}

// The picture, and its thumbnail when there is one.
bool movePicture(const QString& name, const PictureFolder& from, const PictureFolder& to, StagingOutcome& outcome) {
    const bool moved = moveFile(from.picture(name), to.picture(name), outcome);
    if (moved && isFile(from.thumbnail(name)))
        moveFile(from.thumbnail(name), to.thumbnail(name), outcome);
    return moved;
}

void deletePicture(const QString& name, const PictureFolder& folder, StagingOutcome& outcome) {
    if (name.isEmpty())
        return;
    deleteIfThere(folder.picture(name), outcome);
    deleteIfThere(folder.thumbnail(name), outcome);
}

bool makeFolder(const QString& path, StagingOutcome& outcome) {
    if (QDir().mkpath(path))
        return true;
    qCWarning(lcFile) << "Could not make the picture folder" << path;
    outcome.folderReady = false;
    return false;
}

// Only an empty folder goes: a file left behind is never deleted with it.
void removeFolder(const QString& path, StagingOutcome& outcome) {
    if (QFileInfo(path).isDir() && !QDir().rmdir(path)) {
        qCWarning(lcFile) << "Could not remove the staging folder" << path;
        outcome.failedFiles << path;
    }
}

} // namespace

PictureStaging::PictureStaging(const QString& imagesFolder) : m_imagesFolder(imagesFolder) {}

QString PictureStaging::stagingFolder() const {
    return m_imagesFolder + u'/' + kStagingFolderName;
}

QString PictureStaging::thumbnailName(const QString& pictureName) {
    const qsizetype dot = pictureName.lastIndexOf(u'.');
    return QStringLiteral("jThumb_") + (dot < 0 ? pictureName : pictureName.left(dot)) + QStringLiteral(".jpg");
}

StagingOutcome PictureStaging::openForEdit(const ContactRecord& record, ContactWorkCopy& copy) const {
    StagingOutcome outcome;
    std::vector<ListEntry>& staged = copy.entries(ListSlot::Images);
    staged.clear();
    const std::vector<ListEntry> images = record.entries(ListSlot::Images);
    if (images.empty() || !makeFolder(stagingFolder(), outcome))
        return outcome;
    const PictureFolder home(m_imagesFolder);
    const PictureFolder staging(stagingFolder());
    for (const ListEntry& image : images) {
        const QString name = pictureName(image);
        if (home.hasPicture(name) && movePicture(name, home, staging, outcome))
            staged.push_back(image);
    }
    return outcome;
}

StagingOutcome PictureStaging::storeOnOk(const ContactWorkCopy& copy, ContactRecord& record,
                                         const NamedElsewhere& namedElsewhere, PictureHold* hold) const {
    StagingOutcome outcome;
    std::vector<ListEntry> kept;
    const std::vector<ListEntry>& images = copy.entries(ListSlot::Images);
    const PictureFolder home(m_imagesFolder);
    const PictureFolder staging(stagingFolder());
    if (!images.empty() && makeFolder(m_imagesFolder, outcome)) {
        for (const ListEntry& image : images) {
            const QString name = pictureName(image);
            if (staging.hasPicture(name))
                movePicture(name, staging, home, outcome);
            else // dropped: a thumbnail without its picture has nothing to show
                deleteIfThere(staging.thumbnail(name), outcome);
            if (home.hasPicture(name))
                kept.push_back(image);
        }
    }
    record.rewriteList(ListSlot::Images, kept);
    record.setInteger(listSlotInfo(ListSlot::Images).countField, static_cast<qint32>(kept.size()));
    for (const ListEntry& removed : copy.removedImages()) {
        const QString name = pictureName(removed);
        if (namedElsewhere && staging.hasPicture(name) && namedElsewhere(name))
            movePicture(name, staging, home, outcome);
        else if (!hold || !hold->keep(name, stagingFolder()))
            deletePicture(name, staging, outcome);
    }
    removeFolder(stagingFolder(), outcome);
    return outcome;
}

StagingOutcome PictureStaging::cancelAfterAdd(const ContactWorkCopy& copy) const {
    StagingOutcome outcome;
    if (!QFileInfo(stagingFolder()).isDir())
        return outcome;
    const PictureFolder staging(stagingFolder());
    for (const auto* list : {&copy.entries(ListSlot::Images), &copy.removedImages()})
        for (const ListEntry& image : *list)
            deletePicture(pictureName(image), staging, outcome);
    removeFolder(stagingFolder(), outcome);
    return outcome;
}

StagingOutcome PictureStaging::cancelAfterEdit(const ContactRecord& record, const ContactWorkCopy& copy) const {
    StagingOutcome outcome;
    if (!QFileInfo(stagingFolder()).isDir())
        return outcome;
    const PictureFolder home(m_imagesFolder);
    const PictureFolder staging(stagingFolder());
    QSet<QString> own;
    for (const ListEntry& image : record.entries(ListSlot::Images)) {
        const QString name = pictureName(image);
        own.insert(name);
        if (staging.hasPicture(name))
            movePicture(name, staging, home, outcome);
    }
    for (const auto* list : {&copy.entries(ListSlot::Images), &copy.removedImages()})
        for (const ListEntry& image : *list)
            if (!own.contains(pictureName(image)))
                deletePicture(pictureName(image), staging, outcome);
    removeFolder(stagingFolder(), outcome);
    return outcome;
}

QString PictureStaging::shownFile(const QString& folder, const QString& pictureName) {
    if (folder.isEmpty() || pictureName.isEmpty())
        return {};
    const QDir dir(folder);
    for (const QString& name : {thumbnailName(pictureName), pictureName}) {
        const QString path = dir.filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}
