#pragma once

class QApplication;

// The program's start: one copy per user, the read-only check, the splash, the main window, the
// event loop. Returns the process's exit code.
namespace QuorvinApp {
int run(QApplication& app);
}
