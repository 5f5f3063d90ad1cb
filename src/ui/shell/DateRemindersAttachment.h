#pragma once

class CommandHost;
class QAction;
class TrayIcon;

// Today's birthdays and dates as desktop notifications: once a file is open at start and when the
// day changes while the program runs, never twice a day. A click on a notice brings the window to
// the front with the contact shown; on the notice of the rest, with View > Upcoming birthdays.
void attachDateReminders(CommandHost& host, QAction& showUpcoming, TrayIcon& tray);
