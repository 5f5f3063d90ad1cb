#pragma once

class QMainWindow;
struct MainActions;

// The menu bar: "&File", "&Edit", "&View", "&Search", "&Navigator", "&Contacts", "&Tools", "&Help".
namespace MainMenus {
void build(QMainWindow* window, MainActions& actions);
}
