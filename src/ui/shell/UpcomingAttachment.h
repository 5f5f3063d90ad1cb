#pragma once

class CommandHost;
class QAction;

// View > Upcoming birthdays and dates: opens the window over the open file and shows the contact
// the user chooses there.
void attachUpcoming(CommandHost& host, QAction& showUpcoming);
