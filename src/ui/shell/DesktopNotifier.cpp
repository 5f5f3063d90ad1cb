/*
 * Sends each notice to the notification service on the session bus, or to the tray icon when the
 * service is absent or answers with an error. The call does not wait: the id in the reply is
 * stored with the caller's key, and a later click on that id is turned back into the key for
 * clicked(). The tray gives no id, so only the key of its last message is kept.
 */
#include "ui/shell/DesktopNotifier.h"

#include "core/log/LogCategories.h"
#include "ui/shell/TrayIcon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QGuiApplication>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kDefaultAction = QStringLiteral("default");

QDBusMessage serviceCall(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

} // namespace

DesktopNotifier::DesktopNotifier(TrayIcon& tray, QObject* parent) : QObject(parent), m_tray(tray) {
    connect(&m_tray, &TrayIcon::messageClicked, this, [this] {
        // The key is -1 until a notice has gone to the tray, so an earlier click on some other
        // tray message is ignored.
        if (m_trayKey >= 0)
            emit clicked(m_trayKey);
    });
}

bool DesktopNotifier::serviceAvailable() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(kService).value())
        return true;
    // A service that is not running still counts if the bus can start it on the first call.
    const QDBusReply<QStringList> activatable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(kService);
}

void DesktopNotifier::notify(const QString& summary, const QString& body, int key) {
    if (serviceAvailable())
        sendNotice(summary, body, key);
    else
        showInTray(summary, body, key);
}

bool DesktopNotifier::serviceTakesMarkup() {
    // Asked once, with a blocking call, and then remembered; a failed reply counts as no markup.
    if (m_markup < 0) {
        const QDBusReply<QStringList> capabilities =
            QDBusConnection::sessionBus().call(serviceCall(QStringLiteral("GetCapabilities")));
        m_markup = capabilities.isValid() && capabilities.value().contains(QStringLiteral("body-markup"));
    }
    return m_markup == 1;
}

void DesktopNotifier::listen() {
    if (m_listening)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // m_listening turns true only when both signals are connected, so after a failure the next
    // notice tries again.
    m_listening = bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                              SLOT(actionInvoked(uint, QString))) &&
                  bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                              SLOT(notificationClosed(uint, uint)));
}

void DesktopNotifier::sendNotice(const QString& summary, const QString& body, int key) {
    // Connected before the notice goes out, so that no early click is missed.
    listen();
    QDBusMessage call = serviceCall(QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName());
    // A name with "&" or "<" must not be read as markup by a service that reads it.
    const QString shownBody = serviceTakesMarkup() ? body.toHtmlEscaped() : body;
    // The types must match the service's signature, hence uint(0), which replaces no earlier
    // notice, and qint32(-1), which leaves the display time to the service. Actions come in pairs
    // of id and label.
    call << QStringLiteral("Quorvin") << uint(0) << QStringLiteral("quorvin") << summary << shownBody
         << QStringList{kDefaultAction, QStringLiteral("Show")} << hints << qint32(-1);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, summary, body, key] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            qCWarning(lcUi).noquote() << "the notification service refused a notice:" << reply.error().message();
            // The tray gets the original body, not the escaped one.
            showInTray(summary, body, key);
            return;
        }
        m_keys.insert(reply.value(), key);
    });
}

void DesktopNotifier::showInTray(const QString& summary, const QString& body, int key) {
    if (!m_tray.showMessage(summary, body)) {
        qCWarning(lcUi).noquote() << "neither a notification service nor a tray to show:" << summary;
        return;
    }
    // Set only after the message was accepted; from then on a tray click belongs to this notice.
    m_trayKey = key;
}

void DesktopNotifier::actionInvoked(uint id, const QString& action) {
    // Every notice offers the one action, so any the service passes on shows its contact.
    Q_UNUSED(action);
    // The signal is also sent for other programs' notices, whose ids are not in the map.
    const auto found = m_keys.constFind(id);
    if (found != m_keys.constEnd())
        emit clicked(*found);
}

void DesktopNotifier::notificationClosed(uint id, uint reason) {
    Q_UNUSED(reason);
    m_keys.remove(id);
}
