#pragma once

#include "core/model/ListEntry.h"

#include <QString>
#include <QStringList>

#include <vector>

// Where a picture box keeps a contact's pictures: the main window writes them into the contact's
// image stream at once, the editor into its working copy.
class PictureList {
public:
    virtual ~PictureList() = default;
    virtual std::vector<ListEntry> entries() const = 0;
    virtual void store(const std::vector<ListEntry>& entries) = 0;
    // A removed picture: the main window deletes its files, the editor keeps them until it closes.
    virtual void removed(const ListEntry& entry) = 0;
    virtual QString folder() const = 0;
    // Folders whose names a new picture must not take as well.
    virtual QStringList otherFolders() const { return {}; }
    virtual QString contactName() const = 0;
};
