#pragma once

#include <functional>

// The Help menu's one handler: every item, toolbar button and tray item carries a tag that says what
// it does (0 getting started, 1 help on Quorvin, 2 other products, 3 support e-mail, 5 about, 6 web site).
namespace HelpMenu {
void run(int tag, const std::function<void()>& showAbout);
}
