#pragma once

#include <QWidget>

class ContactWorkCopy;
class EditorPictureList;
class MessagePresenter;
class PictureCommands;
class QLabel;
class QToolButton;

// The editor's pictures of the contact: the current staged picture, its stored name, the count, and
// the picture commands. The pictures stay in the staging folder while the editor is open.
class EditorImageBox : public QWidget {
    Q_OBJECT
public:
    EditorImageBox(ContactWorkCopy& copy, const QString& stagingFolder, MessagePresenter& messages, bool warnIfDeleting,
                   QWidget* parent = nullptr);
    ~EditorImageBox() override;

    PictureCommands& commands() { return *m_commands; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* command(const QString& name, const QString& text, void (PictureCommands::*slot)());
    void updateStates();

    std::unique_ptr<EditorPictureList> m_list;
    QLabel* m_picture;
    QLabel* m_count;
    QLabel* m_name;
    PictureCommands* m_commands;
    QToolButton* m_first = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    QToolButton* m_remove = nullptr;
    QToolButton* m_show = nullptr;
};
