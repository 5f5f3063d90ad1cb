#pragma once

#include "core/shell/StartupOptions.h"

class QApplication;

// The three looks of menus and toolbars chosen on the command line, as Qt styles and palettes:
// plain, flat light (Office) and blue-tinted (XP). Without a switch the desktop's own look stays.
void applyMenuLook(QApplication& app, MenuLook look);
