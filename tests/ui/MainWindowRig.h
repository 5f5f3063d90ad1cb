#pragma once

#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"
#include "core/storage/ContactFile.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <QtTest>

// Helpers of the tests that drive the whole main window over a file they wrote.
namespace MainWindowRig {

inline Folder* folderNamed(FolderTree& tree, const QString& name) {
    Folder* found = nullptr;
    tree.forEach([&](Folder& f) {
        if (f.record.name() == name)
            found = &f;
    });
    return found;
}

// The contacts of a folder as the file on disk holds them.
inline QStringList savedNames(const QString& path, const QString& folderName) {
    FolderTree tree;
    if (!ContactFile::read(path, tree, {}).ok())
        return {QStringLiteral("(unreadable)")};
    QStringList out;
    if (Folder* f = folderNamed(tree, folderName))
        for (const ContactRecord& r : FolderContactBlock::unpackFolder(*f).contacts)
            out << r.text("Name");
    return out;
}

inline void press(QWidget* widget, const QKeySequence& keys) {
    QTest::keySequence(widget, keys);
    QCoreApplication::processEvents();
}

} // namespace MainWindowRig
