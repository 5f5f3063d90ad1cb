/*
 * Saves a window's place, size and maximized state in a settings group and applies them again.
 * restore() works on a copy of the window's geometry and sets it in one step at the end, unless
 * the window was maximized or never placed.
 */
#include "ui/common/WindowPlacement.h"

#include "core/settings/SettingsFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The keys are the same for every window; the group is what tells windows apart.
const QString kTop = QStringLiteral("MainWindow.Top");
const QString kLeft = QStringLiteral("MainWindow.Left");
const QString kWidth = QStringLiteral("MainWindow.Width");
const QString kHeight = QStringLiteral("MainWindow.Height");
const QString kMaximized = QStringLiteral("MainWindow.Maximized");

} // namespace

void WindowPlacement::restore(QWidget& window, const QString& group) {
    const auto settings = SettingsFile::open();
    settings->beginGroup(group);
    if (SettingsFile::readBool(*settings, kMaximized, false)) {
        // Adds the maximized flag to the window's other states; the remembered edges and sizes are
        // not applied in this case.
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        return;
    }
    QRect placed = window.geometry();
    placed.moveTop(SettingsFile::readInt(*settings, kTop, placed.top()));
    placed.moveLeft(SettingsFile::readInt(*settings, kLeft, placed.left()));
    // A remembered width of 200 becomes 400 if the window's minimum is 400.
    placed.setWidth(std::max(window.minimumWidth(), SettingsFile::readInt(*settings, kWidth, placed.width())));
    placed.setHeight(std::max(window.minimumHeight(), SettingsFile::readInt(*settings, kHeight, placed.height())));
    // One remembered edge is enough to go on and position the window.
    if (!settings->contains(kTop) && !settings->contains(kLeft)) {
        window.resize(placed.size()); // never placed: the desktop chooses where
        return;
    }
    // Only the centre point is tested, so a window partly off the screen stays where it was.
    if (!QGuiApplication::screenAt(placed.center()) && window.parentWidget())
        placed.moveCenter(window.parentWidget()->geometry().center());
    window.setGeometry(placed);
}

void WindowPlacement::store(const QWidget& window, const QString& group) {
    const auto settings = SettingsFile::open();
    settings->beginGroup(group);
    const bool maximized = window.isMaximized();
    // A maximized window's geometry is that of the maximized window, so the edges and sizes stored
    // earlier are left as they are.
    if (!maximized) {
        const QRect placed = window.geometry();
        SettingsFile::writeInt(*settings, kTop, placed.top());
        SettingsFile::writeInt(*settings, kLeft, placed.left());
        SettingsFile::writeInt(*settings, kWidth, placed.width());
        SettingsFile::writeInt(*settings, kHeight, placed.height());
    }
    SettingsFile::writeBool(*settings, kMaximized, maximized);
}
