#pragma once

#include <QWidget>

class ContactWorkCopy;
class QLabel;
class QToolButton;

// The editor's pictures of the contact: the current staged picture, its stored name, the count, and
// stepping through them. The pictures stay in the staging folder while the editor is open.
class EditorImageBox : public QWidget {
    Q_OBJECT
public:
    EditorImageBox(ContactWorkCopy& copy, const QString& stagingFolder, QWidget* parent = nullptr);

    int currentIndex() const { return m_current; }
    // "[ 0 images ] ", "[ 1 image ] " or "[ n images ] ".
    static QString countText(int count);
    void showCurrent();

private:
    void step(int delta);

    ContactWorkCopy& m_copy;
    QString m_stagingFolder;
    int m_current = 0;
    QLabel* m_picture;
    QLabel* m_count;
    QLabel* m_name;
    QToolButton* m_previous;
    QToolButton* m_next;
};
