#pragma once

#include <QString>

class QWidget;

// Where a window of its own is remembered: under a group of the settings file ("AddressBookItemDetails",
// ...), "MainWindow.Top", "MainWindow.Left", "MainWindow.Width" and "MainWindow.Height" (written only
// while the window is not maximized) and "MainWindow.Maximized" (always written).
namespace WindowPlacement {

// Before the window is shown: maximized when so remembered, else each remembered edge and size is
// taken. A place on a screen that is gone centres the window over its parent instead.
void restore(QWidget& window, const QString& group);
void store(const QWidget& window, const QString& group);

} // namespace WindowPlacement
