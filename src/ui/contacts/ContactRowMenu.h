#pragma once

#include <QObject>

class QMenu;
class QPoint;
struct ContactActions;
struct EditActions;

// The contact list's row menu: add, edit and delete, the Edit commands, "Help" and "Cancel". Its
// items are the main window's actions, so they share their enabled state with the Contacts menu.
class ContactRowMenu : public QObject {
    Q_OBJECT
public:
    ContactRowMenu(const ContactActions& actions, const EditActions& editing, QWidget* parent);

    QMenu* menu() const { return m_menu; }
    void popUp(const QPoint& globalPos);

private:
    QMenu* m_menu = nullptr;
};
