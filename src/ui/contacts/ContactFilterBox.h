#pragma once

#include <QLineEdit>

// The filter box above the contact list: what is typed narrows the list. Down and Enter go to the
// list's matches; Escape clears the box and gives the whole list back.
class ContactFilterBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit ContactFilterBox(QWidget* parent = nullptr);

signals:
    void toListRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
