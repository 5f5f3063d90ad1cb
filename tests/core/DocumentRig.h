#pragma once

#include "ContactFixtures.h"
#include "TestSupport.h"

#include "core/document/ContactDocument.h"

#include <functional>

// A contact document opened from a file in a temporary home, the file's tree made by `build` from
// a new file's tree (home "Quorvin" > Folder 1).
struct DocumentRig {
    TestHome home;
    QString path;
    ContactDocument doc;

    DocumentRig(const QString& fileName, const std::function<void(FolderTree& tree, Folder* top)>& build)
        : path(home.path(fileName)) {
        FolderTree tree;
        tree.buildNewFile();
        build(tree, tree.first());
        EXPECT_TRUE(ContactFile::save(path, tree, nullptr, false).ok);
        EXPECT_TRUE(doc.open(path, {}).ok());
    }
    Folder* folder(const QString& name) const {
        for (Folder* f = doc.tree().first(); f; f = doc.tree().next(f))
            if (f->record.name() == name)
                return f;
        return nullptr;
    }
    // Saved with the same folder focused: an undo shows the folder it changed, and the file keeps
    // which folder is focused.
    QByteArray savedFocusing(const QString& name) {
        if (Folder* focus = folder(name))
            doc.tree().setFocused(focus);
        EXPECT_TRUE(doc.save(false).ok());
        return readFile(path);
    }
};
