#pragma once

#include <QObject>
#include <QString>

class FileCommands;
class MessagePresenter;

// Opens a contact file the user asked for from outside the window: on the command line or through a
// later start of the program. Opening goes through the File commands, so unsaved changes are asked
// about first. While a modal window is open (the editor, a dialog) the file waits, so nothing is
// replaced under it.
class RequestedFileOpener final : public QObject {
    Q_OBJECT
public:
    RequestedFileOpener(FileCommands& files, MessagePresenter& messages, QObject* parent = nullptr);

public slots:
    void open(const QString& path);

private:
    FileCommands& m_files;
    MessagePresenter& m_messages;
};
