#pragma once

// Where the main window goes when it is minimized. Into the tray only when the user chose it and the
// desktop has a tray to show the icon in: a window hidden with no icon to bring it back could only
// be had again by starting the program anew, so without a tray it minimizes as any window does.
enum class MinimizePlace { Taskbar, Tray };

MinimizePlace minimizePlace(bool minimizeToTray, bool trayAvailable);
