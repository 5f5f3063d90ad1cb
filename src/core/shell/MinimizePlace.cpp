#include "core/shell/MinimizePlace.h"

MinimizePlace minimizePlace(bool minimizeToTray, bool trayAvailable) {
    return minimizeToTray && trayAvailable ? MinimizePlace::Tray : MinimizePlace::Taskbar;
}
