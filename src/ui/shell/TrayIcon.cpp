/*
 * Puts an icon with a menu into the notification area and lets it minimize or bring back the main
 * window. Help, About and Exit trigger the main window's own actions, so their behaviour is
 * defined in one place. m_shown holds the lasting wish for the icon, apart from its actual
 * visibility, which a message may switch on for a while. The Show and Minimize items are
 * opposites, and are worked out afresh each time the menu opens.
 */
#include "ui/shell/TrayIcon.h"

#include "ui/resources/Icons.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int kMessageMs = 10000; // how long a message stays, as the desktop's own do
}

TrayIcon::TrayIcon(QWidget* window, QMenu* toolsMenu, QAction* help, QAction* about, QAction* exit)
    : QObject(window), m_window(window), m_icon(new QSystemTrayIcon(this)), m_menu(new QMenu(window)) {
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    m_show = m_menu->addAction(QStringLiteral("Show Quorvin"), this, &TrayIcon::showWindow);
    m_minimize = m_menu->addAction(QStringLiteral("Minimize Quorvin"), this, &TrayIcon::minimizeWindow);
    m_menu->addSeparator();
    QMenu* tools = m_menu->addMenu(QStringLiteral("Tools..."));
    // Refilled at each opening, so programs added to the Tools menu later appear too. The actions
    // are shared and still belong to their owner; clear() only takes them out of this menu.
    connect(tools, &QMenu::aboutToShow, this, [tools, toolsMenu] {
        tools->clear();
        tools->addActions(toolsMenu->actions());
    });
    m_menu->addSeparator();
    QAction* trayHelp =
        m_menu->addAction(Icons::icon(Icons::Name::Help), QStringLiteral("Help on Quorvin"), help, &QAction::trigger);
    trayHelp->setShortcut(help->shortcut());
    m_menu->addAction(QStringLiteral("About..."), about, &QAction::trigger);
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Exit Quorvin"), exit, &QAction::trigger);
    connect(m_menu, &QMenu::aboutToShow, this, &TrayIcon::updateItems);
    m_icon->setIcon(Icons::icon(Icons::Name::Application));
    m_icon->setToolTip(QStringLiteral("Lorq Quorvin"));
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Reacts to a plain click only; the context menu opens by itself.
        if (reason == QSystemTrayIcon::Trigger)
            toggleWindow();
    });
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &TrayIcon::messageClicked);
    updateItems();
}

bool TrayIcon::showMessage(const QString& title, const QString& text) {
    if (!isAvailable())
        return false;
    // The icon has to be visible for its message to appear.
    m_icon->setVisible(true);
    m_icon->showMessage(title, text, QSystemTrayIcon::Information, kMessageMs);
    // m_shown is read when the time is up, not now: if setShown(true) comes after 4 seconds, the
    // icon stays at 10.
    if (!m_shown)
        QTimer::singleShot(kMessageMs, this, [this] { m_icon->setVisible(m_shown && isAvailable()); });
    return true;
}

void TrayIcon::setShown(bool shown) {
    m_shown = shown;
    m_icon->setVisible(shown && isAvailable());
}

void TrayIcon::updateItems() {
    // A minimized window still counts as visible for Qt, so both questions are needed.
    const bool visible = m_window->isVisible() && !m_window->isMinimized();
    m_show->setEnabled(!visible);
    m_minimize->setEnabled(visible);
}

void TrayIcon::windowShown() {
    m_show->setEnabled(false);
    m_minimize->setEnabled(true);
}

void TrayIcon::windowHidden() {
    m_show->setEnabled(true);
    m_minimize->setEnabled(false);
}

void TrayIcon::toggleWindow() {
    if (m_window->isVisible() && !m_window->isMinimized())
        minimizeWindow();
    else
        showWindow();
}

void TrayIcon::showWindow() {
    m_window->show();
    // Clears only the minimized bit, so a window that was maximized before comes back maximized.
    m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_window->raise();
    m_window->activateWindow();
    windowShown();
}

void TrayIcon::minimizeWindow() {
    m_window->showMinimized();
    windowHidden();
}
