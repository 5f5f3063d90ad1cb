/*
 * Runs the picture commands on a PictureList it points to but does not own, with a PictureCursor
 * marking the current entry. add and remove share a path: copy the entries, change the copy, store
 * it, tell the cursor, redraw through showCurrent and emit listStored. List and cursor must agree
 * before showCurrent runs, because it looks up the picture through both. Choosing a file and
 * opening the viewer go through Seams, so either can be replaced.
 */
#include "ui/pictures/PictureCommands.h"

#include "core/contacts/PictureStaging.h"
#include "core/pictures/ImageEntries.h"
#include "core/pictures/PictureAdding.h"
#include "core/pictures/PictureFile.h"
#include "core/pictures/PictureList.h"
#include "core/shell/HelpTopics.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/WaitCursor.h"
#include "ui/pictures/ImageViewerForm.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

// The returned functions keep the bare window pointer, so the window must outlive them.
PictureCommands::Seams PictureCommands::standardSeams(QWidget* window) {
    Seams seams;
    seams.choosePicture = PictureDialog::standard(window);
    seams.openViewer = [window](const ViewerSource& source) {
        // The source arrives const, so a copy receives the save chooser.
        ViewerSource withSave = source;
        withSave.chooseSavePath = [window](const QString& start) {
            return QFileDialog::getSaveFileName(window, QStringLiteral("Save image as"), start,
                                                QStringLiteral("All files (*)"));
        };
        ImageViewerForm viewer(withSave, window);
        viewer.exec();
    };
    return seams;
}

PictureCommands::PictureCommands(QLabel& area, MessagePresenter& messages, Seams seams, QObject* parent)
    : QObject(parent), m_area(area), m_messages(messages), m_seams(std::move(seams)) {}

void PictureCommands::setList(PictureList* list) {
    m_list = list;
    // Without a list the cursor is reset to a count of zero.
    m_cursor.reset(list ? static_cast<int>(list->entries().size()) : 0);
    showCurrent();
}

// An empty name means there is no current picture; showCurrent and showInViewer both rely on that.
QString PictureCommands::currentName() const {
    if (!m_list || !m_cursor.hasCurrent())
        return {};
    return ImageEntries::storedName(m_list->entries()[static_cast<size_t>(m_cursor.index())]);
}

void PictureCommands::showCurrent() {
    m_area.clear();
    const QString name = currentName();
    if (!name.isEmpty()) {
        const QString path = PictureStaging::shownFile(m_list->folder(), name);
        const PictureFile::Read picture = path.isEmpty() ? PictureFile::Read{} : PictureFile::read(path, {128, 128});
        if (picture.ok())
            m_area.setPixmap(QPixmap::fromImage(picture.image));
    }
    // Sent even when nothing could be drawn, so labels and command states follow an emptied list
    // too.
    emit changed();
}

void PictureCommands::add() {
    if (!m_list)
        return;
    const QString chosen = m_seams.choosePicture(QStringLiteral("Add an image"));
    if (chosen.isEmpty())
        return;
    PictureAdding::Outcome outcome;
    {
        // The block ends the wait cursor before an error message can open.
        const WaitCursor wait;
        m_area.clear();
        outcome = PictureAdding::addPicture(chosen, m_list->folder(), m_list->otherFolders());
    }
    if (!outcome.added()) {
        const bool large = outcome.status == PictureAdding::Status::TooLarge;
        m_messages.notice(MessageKind::Error, outcome.message, large ? HelpTopics::largeImage() : QString());
        // Puts back the picture that was cleared from the area before the attempt.
        showCurrent();
        return;
    }
    std::vector<ListEntry> entries = m_list->entries();
    // The size is taken before the new entry goes in: with two entries stored, the third is made
    // with 2.
    entries.push_back(ImageEntries::make(static_cast<int>(entries.size()), outcome.storedName));
    m_list->store(entries);
    m_cursor.appended();
    showCurrent();
    emit listStored();
}

void PictureCommands::remove() {
    if (!m_list || !m_cursor.mayRemoveOrShow())
        return;
    // With the warning switched off no question is asked. Any answer but Yes keeps the picture.
    if (m_warnIfDeleting &&
        m_messages.askYesNo(MessageKind::Warning,
                            QStringLiteral("Are you sure you want to remove the selected image from this contact?"),
                            HelpTopics::deleting()) != MessageResult::Yes)
        return;
    m_area.clear();
    std::vector<ListEntry> entries = m_list->entries();
    const auto at = entries.begin() + m_cursor.index();
    // Copied out before erase, which invalidates the iterator, because the list still has to be
    // told which entry went.
    const ListEntry gone = *at;
    entries.erase(at);
    m_list->removed(gone);
    m_list->store(entries);
    m_cursor.removedCurrent();
    showCurrent();
    emit listStored();
}

// A step that did not move the cursor causes no redraw and no changed signal.
void PictureCommands::stepped(bool moved) {
    if (moved)
        showCurrent();
}

void PictureCommands::first() {
    stepped(m_cursor.first());
}

void PictureCommands::last() {
    stepped(m_cursor.last());
}

void PictureCommands::previous() {
    stepped(m_cursor.previous());
}

void PictureCommands::next() {
    stepped(m_cursor.next());
}

void PictureCommands::showInViewer() {
    const QString name = currentName();
    // Tests for the picture file itself, since a thumbnail alone is not enough for the viewer.
    if (name.isEmpty() || !QFileInfo(QDir(m_list->folder()).filePath(name)).isFile() || !m_seams.openViewer)
        return;
    ViewerSource source;
    source.folder = m_list->folder();
    // Entries are passed on unfiltered: the cursor's index counts in this list, and leaving one
    // out would point it at another picture.
    for (const ListEntry& entry : m_list->entries())
        source.storedNames << ImageEntries::storedName(entry);
    source.current = m_cursor.index();
    source.contactName = m_list->contactName();
    m_seams.openViewer(source);
}
