#include "core/shell/MinimizePlace.h"

#include <gtest/gtest.h>

TEST(MinimizePlace, IsTheTrayOnlyWhenChosenAndTheDesktopHasOne) {
    struct Case {
        bool minimizeToTray;
        bool trayAvailable;
        MinimizePlace expected;
    };
    const Case cases[] = {
        {true, true, MinimizePlace::Tray},
        {true, false, MinimizePlace::Taskbar},
        {false, true, MinimizePlace::Taskbar},
        {false, false, MinimizePlace::Taskbar},
    };
    for (const Case& c : cases)
        EXPECT_EQ(minimizePlace(c.minimizeToTray, c.trayAvailable), c.expected)
            << "MinimizeToTray " << c.minimizeToTray << ", tray available " << c.trayAvailable;
}
