#pragma once

#include "core/document/ContactDocument.h"
#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"
#include "core/storage/ContactFile.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/shell/AddressBookForm.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <QtTest>

#include <memory>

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

// The whole main window with every part attached, started up, showing the file at `path`, on
// screen; nullptr when the file does not open or the window is not shown.
inline std::unique_ptr<AddressBookForm> openWindow(const QString& path, MessagePresenter* messages) {
    auto form = std::make_unique<AddressBookForm>(messages);
    attachParts(*form);
    form->startUp();
    if (!form->document().open(path, {}).ok())
        return nullptr;
    form->show();
    return QTest::qWaitForWindowExposed(form.get()) ? std::move(form) : nullptr;
}

inline void press(QWidget* widget, const QKeySequence& keys) {
    QTest::keySequence(widget, keys);
    QCoreApplication::processEvents();
}

} // namespace MainWindowRig
