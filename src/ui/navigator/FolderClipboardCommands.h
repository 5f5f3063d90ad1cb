#pragma once

#include "core/shell/MessageKind.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <vector>

class CommandHost;
class Folder;
class FolderTreeModel;
class QClipboard;

// Cut, Copy and Paste of folders in the navigator. Copy puts the focused folder with its sub-tree
// and contacts on the clipboard in the folder clipboard format, with a reference naming this
// navigator and the contacts as plain text. Cut does the same and marks the folder: a paste in this
// navigator moves it instead of copying. The format and the moves are the core's.
class FolderClipboardCommands : public QObject {
    Q_OBJECT
public:
    // `packList` brings the listed folder's contacts into its block before they are copied.
    FolderClipboardCommands(CommandHost& host, FolderTreeModel& model, std::function<void()> packList,
                            QClipboard* clipboard);

    static QString copyQuestion();
    static QString cutQuestion();

public slots:
    void copyFolders();
    void cutFolders();
    void pasteFolders();

private:
    bool putOnClipboard(const QString& question, MessageKind kind);
    QByteArray newReference();
    bool pasteCut(Folder* target);
    void forgetRemovedCut(const QModelIndex& parent, int first, int last);

    CommandHost& m_host;
    FolderTreeModel& m_model;
    std::function<void()> m_packList;
    QClipboard* m_clipboard;
    std::vector<Folder*> m_cut;
    QByteArray m_cutReference;
    quint64 m_serial = 0;
};
