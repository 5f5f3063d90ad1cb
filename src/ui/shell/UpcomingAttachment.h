#pragma once

class CommandHost;
class QAction;
class WelcomePanel;

// View > Upcoming birthdays and dates: opens the window over the open file and shows the contact
// the user chooses there. The welcome panel lists the coming week's dates, with a link to the window.
void attachUpcoming(CommandHost& host, QAction& showUpcoming, WelcomePanel& welcome);
