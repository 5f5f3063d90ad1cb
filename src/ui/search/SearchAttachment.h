#pragma once

class CommandHost;
struct SearchActions;
class FolderTreeModel;
class QComboBox;

// Makes the search bar and the Search menu work: the box, its buttons and Enter, "Find first match",
// "Find next match" (F3), the scope list and the history kept with the settings.
void attachSearch(CommandHost& host, const SearchActions& actions, FolderTreeModel& navigator, QComboBox& searchBox,
                  QComboBox& searchScope);
