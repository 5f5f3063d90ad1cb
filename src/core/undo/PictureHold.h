#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Picture files an edit removed, kept aside (with their thumbnails) instead of deleted while the
// edit can still be undone: undo puts them back in the pictures folder, redo takes them away
// again. They are deleted with the hold, when the step leaves the history. The hold is a hidden
// folder inside the pictures folder, so the files keep their place's protection and move by rename.
class PictureHold {
public:
    explicit PictureHold(const QString& imagesFolder);

    // Moves the picture `name`, and its thumbnail when there is one, out of `folder` into the hold.
    bool keep(const QString& name, const QString& folder);
    bool isEmpty() const { return names_.isEmpty(); }
    const QStringList& names() const { return names_; }

    // Moves the kept pictures back into the pictures folder, or into the hold again; a picture
    // whose name is taken there meanwhile stays where it is. Returns the files that could not move.
    QStringList putBack();
    QStringList takeAgain();

private:
    QString imagesFolder_;
    std::unique_ptr<QTemporaryDir> hold_; // made when the first picture is kept
    QStringList names_;
};
