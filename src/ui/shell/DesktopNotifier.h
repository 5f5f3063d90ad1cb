#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class TrayIcon;

// Notices on the desktop through the freedesktop notification service on the session bus; where the
// service is not there (no session bus, nobody owns or can start the name) or refuses a notice, the
// tray icon's message shows it instead. A click on a notice comes back as clicked() with the key it
// was given.
class DesktopNotifier final : public QObject {
    Q_OBJECT
public:
    DesktopNotifier(TrayIcon& tray, QObject* parent);

    void notify(const QString& summary, const QString& body, int key);
    // Whether the session bus has the notification service, running or to be started on demand.
    static bool serviceAvailable();

signals:
    void clicked(int key);

private slots:
    // The service's signals, by name: QtDBus connects them to slots only.
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    // The service's clicks, from the first notice on: a program that never notifies never touches the bus.
    void listen();
    void sendNotice(const QString& summary, const QString& body, int key);
    void showInTray(const QString& summary, const QString& body, int key);
    bool serviceTakesMarkup();

    TrayIcon& m_tray;
    QHash<uint, int> m_keys; // the service's notification id -> key, until the notice is closed
    int m_trayKey = -1;      // the key of the tray's last message
    bool m_listening = false;
    int m_markup = -1; // whether the service reads markup in the body: unknown (-1), 0 or 1
};
