#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QWidget;

// The notification-area icon with its menu. It is shown exactly while "MinimizeToTray" is on; a click
// on it hides or brings back the main window.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    TrayIcon(QWidget* window, QMenu* toolsMenu, QAction* help, QAction* about, QAction* exit);

    void setShown(bool shown);
    bool isShown() const { return m_shown; }
    // Whether the desktop has a notification area to show the icon in.
    static bool isAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }
    // The window came back to the front: "Show Quorvin" off, "Minimize Quorvin" on.
    void windowShown();
    void windowHidden();

    // Left click: hide a visible window, bring back a hidden one.
    void toggleWindow();
    void showWindow();
    void minimizeWindow();

    // A message beside the icon; while "MinimizeToTray" is off the icon is shown just for it. False
    // when the desktop has no notification area.
    bool showMessage(const QString& title, const QString& text);

    QMenu* menu() const { return m_menu; }
    QAction* showItem() const { return m_show; }
    QAction* minimizeItem() const { return m_minimize; }

signals:
    void messageClicked();

private:
    void updateItems();

    QWidget* m_window;
    QSystemTrayIcon* m_icon;
    QMenu* m_menu;
    QAction* m_show;
    QAction* m_minimize;
    bool m_shown = false;
};
