/*
 * Puts the focused folder on the clipboard and takes folders back from it. Copy and cut share
 * putOnClipboard() and differ in whether m_cut remembers the folder afterwards. A paste first
 * tries pasteCut(), which moves the remembered folder if the clipboard still carries this object's
 * latest reference; otherwise the clipboard's data is pasted as new folders. m_cut holds plain
 * pointers into the tree, so it has to be emptied before the folders behind them go away.
 */
#include "ui/navigator/FolderClipboardCommands.h"

#include "core/clipboard/ContactText.h"
#include "core/clipboard/FolderClipboard.h"
#include "core/clipboard/FolderPaste.h"
#include "core/document/ContactDocument.h"
#include "core/log/LogCategories.h"
#include "core/navigator/FolderMoves.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "ui/common/CommandHost.h"
#include "ui/common/MessagePresenter.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/navigator/NavigatorCommands.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>

FolderClipboardCommands::FolderClipboardCommands(CommandHost& host, FolderTreeModel& model,
                                                 std::function<void()> packList, QClipboard* clipboard)
    : QObject(&model), m_host(host), m_model(model), m_packList(std::move(packList)), m_clipboard(clipboard) {
    // A cut folder that is deleted, or a tree that is replaced, ends the cut.
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &FolderClipboardCommands::forgetRemovedCut);
    // A reset names no rows that could be compared with the cut, so the whole cut is dropped.
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_cut.clear(); });
}

QString FolderClipboardCommands::copyQuestion() {
    return QStringLiteral("Are you sure you want to copy this folder and its sub-folders to the clipboard?");
}

QString FolderClipboardCommands::cutQuestion() {
    return QStringLiteral("Are you sure you want to cut this folder and its sub-folders to the clipboard?");
}

// An earlier cut ends only once the copy has succeeded. If the user declines or writing fails,
// m_cutReference is unchanged too, and the earlier cut can still be pasted.
void FolderClipboardCommands::copyFolders() {
    if (putOnClipboard(copyQuestion(), MessageKind::Confirmation))
        m_cut.clear();
}

void FolderClipboardCommands::cutFolders() {
    if (putOnClipboard(cutQuestion(), MessageKind::Warning))
        m_cut = {m_model.tree().focused()};
}

// Our own format first, then the reference, then the contacts as text for other programs.
bool FolderClipboardCommands::putOnClipboard(const QString& question, MessageKind kind) {
    if (m_host.messages().askYesNo(kind, question, HelpTopics::generalInformation()) != MessageResult::Yes)
        return false;
    // The focus is read after the question is answered, so no folder pointer is held while the
    // message is open.
    const Folder* focused = m_model.tree().focused();
    if (!focused || !focused->isSelected() || focused->record.isHome())
        return false;
    // Packing has to come before write() and ofFolders(), which read the folder's contacts. The
    // test is needed because calling an empty std::function throws.
    if (m_packList)
        m_packList();
    const FolderClipboard::WriteResult written = FolderClipboard::write({focused});
    // A failure returns before the clipboard is touched, so its former contents stay.
    if (!written.error.isEmpty()) {
        m_host.messages().notice(MessageKind::Error, written.error);
        return false;
    }
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(FolderClipboard::kDataMimeType), written.data);
    m_cutReference = newReference();
    mime->setData(QString::fromLatin1(FolderClipboard::kReferenceMimeType), m_cutReference);
    mime->setText(ContactText::ofFolders({focused}));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    m_clipboard->setMimeData(mime);
    return true;
}

// This process, this navigator and this cut: a paste recognises its own cut and nothing older.
QByteArray FolderClipboardCommands::newReference() {
    // The third call in process 4120 for an object at address 0x1f3a0 gives "4120 1f3a0 3". The
    // serial is what tells two cuts by the same navigator apart.
    return QByteArray::number(QCoreApplication::applicationPid()) + ' ' + QByteArray::number(quintptr(this), 16) + ' ' +
           QByteArray::number(++m_serial);
}

void FolderClipboardCommands::pasteFolders() {
    FolderTree& tree = m_model.tree();
    Folder* target = tree.focused();
    const QMimeData* mime = m_clipboard->mimeData();
    if (!mime)
        return;
    // The cut goes first because the same clipboard also holds the folder data, which would
    // otherwise be pasted as a copy.
    if (pasteCut(target))
        return;
    const QString type = QString::fromLatin1(FolderClipboard::kDataMimeType);
    if (!mime->hasFormat(type))
        return;
    const FolderPaste::Result pasted =
        FolderPaste::paste(tree, target, mime->data(type), m_host.settings().canAllowDupTreeNames);
    if (target && pasted.changed())
        tree.setExpanded(target, true);
    // The error and the change are tested separately: a paste that reports an error after adding
    // something shows the message and still marks the document changed.
    if (!pasted.error.isEmpty())
        m_host.messages().notice(MessageKind::Error, pasted.error);
    if (pasted.changed())
        NavigatorCommands::markChanged(m_host, QStringLiteral("Paste folder"));
    else
        m_host.refreshCommandState();
    // After the command states.
    if (!pasted.renamed.isEmpty())
        m_host.setStatusText(QStringLiteral(" Pasted \"%1\" as \"%2\": a folder of that name is already there")
                                 .arg(pasted.renamed.first().first, pasted.renamed.first().second));
}

bool FolderClipboardCommands::pasteCut(Folder* target) {
    const QMimeData* mime = m_clipboard->mimeData();
    const QString reference = QString::fromLatin1(FolderClipboard::kReferenceMimeType);
    if (m_cut.empty() || !mime->hasFormat(reference) || mime->data(reference) != m_cutReference)
        return false;
    // The cut is used up here, whether or not the move succeeds. A second paste from the same
    // clipboard therefore finds m_cut empty and inserts a copy from the data.
    const std::vector<Folder*> cut = std::exchange(m_cut, {});
    if (FolderMoves::moveInto(m_model.tree(), cut, target) > 0) {
        if (target)
            m_model.tree().setExpanded(target, true);
        NavigatorCommands::markChanged(m_host, QStringLiteral("Move folder"));
    } else {
        qCInfo(lcUi) << "cut folder not moved: the target lies inside it";
        m_host.refreshCommandState();
    }
    // True means that the paste was dealt with, even when nothing moved; false would let
    // pasteFolders() go on and paste a copy.
    return true;
}

// Runs before the rows go, while their indexes still lead to folders. The signal names only the
// top rows being removed, so each cut folder is tested for lying inside them: with C cut from
// within B within A, removing A must drop C.
void FolderClipboardCommands::forgetRemovedCut(const QModelIndex& parent, int first, int last) {
    for (int row = first; row <= last; ++row) {
        const Folder* removed = m_model.folder(m_model.index(row, 0, parent));
        std::erase_if(m_cut, [removed](const Folder* cut) { return cut->isInside(removed); });
    }
}
