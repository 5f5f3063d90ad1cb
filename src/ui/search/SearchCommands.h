#pragma once

#include "core/search/SearchHistory.h"

#include <QObject>

class CommandHost;
class Folder;
class FolderFinder;
class ListSearchSite;
class QComboBox;
class SearchBar;
class SearchText;

// "Find first match", "Find next match" and clearing the search history, over the navigator and the
// contact list. The scope list's "Selected folder" keeps both inside the branch of the folder the
// user focused last; "Search all folders" walks every folder. The scope is the "SearchAllFolders"
// setting: shown when the settings are read, kept there whenever the user chooses. A text that Find
// first does not find is told in the status bar, so the user goes on typing; Find next says so in a
// message.
class SearchCommands final : public QObject {
    Q_OBJECT
public:
    SearchCommands(CommandHost& host, ListSearchSite& site, SearchBar& bar, QComboBox& scope,
                   QObject* parent = nullptr);

    const SearchHistory& history() const { return m_history; }

    void findFirstMatch();
    void findNextMatch();
    void clearSearchHistory();

    // The history file, read and written with the settings.
    void readHistory();
    void writeHistory();
    // The scope list takes the setting.
    void showScopeSetting();

    // The user focused another folder, or the folders changed: the branch is taken anew.
    void forgetBranch() { m_branch = nullptr; }
    bool isMovingFocus() const { return m_movingFocus; }

private:
    void run(bool first);
    void tellNotFound(const QString& typed, bool first);
    FolderFinder finderFor(const SearchText& text);

    CommandHost& m_host;
    ListSearchSite& m_site;
    SearchBar& m_bar;
    QComboBox& m_scope;
    SearchHistory m_history;
    const Folder* m_branch = nullptr;
    bool m_movingFocus = false;
    bool m_notFoundInStatus = false;
};
