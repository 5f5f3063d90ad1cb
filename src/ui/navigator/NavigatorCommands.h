#pragma once

#include <QObject>
#include <QString>

class CommandHost;
class FolderTreeModel;
class Folder;

// The navigator's folder commands: add a folder or a sub-folder, rename in place with the
// duplicate-name message, delete with its question, and the Delete key of the navigator. The rules
// are the core's (FolderCommands, FolderNaming); this class asks, shows and marks the file changed.
class NavigatorCommands : public QObject {
    Q_OBJECT
public:
    NavigatorCommands(CommandHost& host, FolderTreeModel& model);

    // Every change of a folder sets the modified flag and refreshes the command state.
    // Records the change, named for the undo history, and brings the commands up to date.
    static void markChanged(CommandHost& host, const QString& what);

public slots:
    void addFolder();
    void addSubFolder();
    void renameFocused(); // opens the in-place editor on the focused folder's caption
    void deleteFocused();

    // An edited caption was confirmed: the name rules, the sort and the duplicate message.
    void finishRename(Folder* folder, const QString& text);
    // The duplicate-name message, shown once the edit that was refused has ended; it opens the editor
    // of the refused folder again so the user can type another name, unless the user has gone on to
    // another folder meanwhile: the refused text never becomes another folder's.
    void showDuplicateName();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startEditing(Folder* added);

    CommandHost& m_host;
    FolderTreeModel& m_model;
    QString m_rejectedName;
    qint32 m_refusedFolderId = -1;
};
