#pragma once

class CommandHost;

// Opens the tips window and the about box when the window asks for them: the Help menu, the tray
// menu and, for the tips, the start-up.
void attachSmallWindows(CommandHost& host);
