/*
 * Moves picture files between a folder and a temporary hold directory, remembering their names so
 * that the moves can be repeated in either direction. keep has to come first: it makes the
 * directory and fills names_, the list putBack and takeAgain walk, so with nothing kept those two
 * move no file.
 */
#include "core/undo/PictureHold.h"

#include "core/contacts/PictureStaging.h"
#include "core/log/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Renames within the pictures folder; copies where a rename cannot (another file system).
bool moveFile(const QString& from, const QString& to) {
    // A missing source or a taken target ends here, before the warning: a picture without a
    // thumbnail logs nothing, and no existing file is overwritten.
    if (!QFileInfo(from).isFile() || QFileInfo::exists(to))
        return false;
    if (QFile::rename(from, to))
        return true;
    if (QFile::copy(from, to) && QFile::remove(from))
        return true;
    qCWarning(lcFile) << "Could not move picture" << from << "to" << to;
    return false;
}

// The picture and its thumbnail; true when the picture moved.
bool movePicture(const QString& name, const QString& from, const QString& to) {
    if (!moveFile(from + u'/' + name, to + u'/' + name))
        return false;
    const QString thumbnail = PictureStaging::thumbnailName(name);
    moveFile(from + u'/' + thumbnail, to + u'/' + thumbnail);
    return true;
}

} // namespace

PictureHold::PictureHold(const QString& imagesFolder) : imagesFolder_(imagesFolder) {}

bool PictureHold::keep(const QString& name, const QString& folder) {
    if (name.isEmpty() || name.contains(u'/'))
        return false;
    if (!hold_)
        hold_ = std::make_unique<QTemporaryDir>(imagesFolder_ + QStringLiteral("/.undo-XXXXXX"));
    if (!hold_->isValid() || !movePicture(name, folder, hold_->path()))
        return false;
    // Recorded only once the picture has moved, so a refused name is not tried by putBack or
    // takeAgain.
    names_ << name;
    return true;
}

QStringList PictureHold::putBack() {
    QStringList failed;
    QDir().mkpath(imagesFolder_);
    // A name already present in the pictures folder is no failure, even though the held file stays
    // in the hold.
    for (const QString& name : names_)
        if (!movePicture(name, hold_->path(), imagesFolder_) && !QFileInfo::exists(imagesFolder_ + u'/' + name))
            failed << name;
    return failed;
}

QStringList PictureHold::takeAgain() {
    QStringList failed;
    // The reverse test: a picture already gone from the pictures folder needs no taking away.
    for (const QString& name : names_)
        if (!movePicture(name, imagesFolder_, hold_->path()) && QFileInfo::exists(imagesFolder_ + u'/' + name))
            failed << name;
    return failed;
}
