/*
 * Builds the search parts and wires them to the window. attachSearch makes one SearchPart, which
 * is a child of the search box and holds the site, the bar and the commands. The functions before
 * it then join the actions, the Enter key, folder changes and settings events to SearchCommands.
 * The commands are the receiver of every connection made here, so the connections end with them.
 */
#include "ui/search/SearchAttachment.h"

#include "core/document/ContactDocument.h"
#include "ui/common/CommandHost.h"
#include "ui/common/ShellEvents.h"
#include "ui/contacts/ContactListView.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/search/ListSearchSite.h"
#include "ui/search/SearchActions.h"
#include "ui/search/SearchBar.h"
#include "ui/search/SearchCommands.h"

#include <QAction>
#include <QComboBox>
#include <QTreeView>

#include <memory>

namespace {

// Owns the site for as long as the commands live.
class SearchPart final : public QObject {
public:
    // The site and the bar are set up before the commands, which take references to both. The
    // navigator view must exist by now, as its pointer is dereferenced.
    SearchPart(CommandHost& host, const SearchActions& actions, FolderTreeModel& navigator, ContactListView& list,
               QComboBox& box, QComboBox& scope)
        : QObject(&box), site(navigator, *host.navigatorView(), list),
          bar(new SearchBar(&box, actions.searchBarFindFirst, actions.searchBarFindNext, actions.clearSearch, this)),
          commands(new SearchCommands(host, site, *bar, scope, this)) {}

    ListSearchSite site;
    SearchBar* bar;
    SearchCommands* commands;
};

void connectActions(const SearchActions& a, SearchPart& part) {
    SearchCommands* commands = part.commands;
    for (QAction* first : {a.findFirst, a.searchBarFindFirst})
        QObject::connect(first, &QAction::triggered, commands, &SearchCommands::findFirstMatch);
    for (QAction* next : {a.findNext, a.searchBarFindNext})
        QObject::connect(next, &QAction::triggered, commands, &SearchCommands::findNextMatch);
    QObject::connect(a.clearSearch, &QAction::triggered, commands, &SearchCommands::clearSearchHistory);
    QObject::connect(part.bar, &SearchBar::enterPressed, commands, &SearchCommands::findFirstMatch);
}

// The branch of "Selected folder" is the folder the user focused last, not one a search went to.
void followFolders(CommandHost& host, FolderTreeModel& navigator, SearchCommands* commands) {
    // A search moves the focus itself. If a search in branch A found its hit in A's subfolder B
    // and the branch were forgotten then, the next search would take B as its branch and miss the
    // rest of A.
    QObject::connect(&navigator, &FolderTreeModel::focusEntered, commands, [commands] {
        if (!commands->isMovingFocus())
            commands->forgetBranch();
    });
    // The branch is a bare folder pointer, so it is dropped before rows go or move, not after.
    // Forgetting it costs little: the next search takes the focused folder again.
    QObject::connect(&navigator, &QAbstractItemModel::rowsAboutToBeRemoved, commands, &SearchCommands::forgetBranch);
    QObject::connect(&navigator, &QAbstractItemModel::rowsAboutToBeMoved, commands, &SearchCommands::forgetBranch);
    QObject::connect(&navigator, &QAbstractItemModel::modelAboutToBeReset, commands, &SearchCommands::forgetBranch);
    QObject::connect(&host.document(), &ContactDocument::contentReplaced, commands, &SearchCommands::forgetBranch);
}

void followSettings(ShellEvents& events, SearchCommands* commands) {
    QObject::connect(&events, &ShellEvents::settingsRead, commands, &SearchCommands::readHistory);
    QObject::connect(&events, &ShellEvents::settingsRead, commands, &SearchCommands::showScopeSetting);
    // settingsStoring comes when the window writes its settings, settingsApplied when the settings
    // dialog applies them.
    QObject::connect(&events, &ShellEvents::settingsStoring, commands, &SearchCommands::writeHistory);
    QObject::connect(&events, &ShellEvents::settingsApplied, commands, &SearchCommands::writeHistory);
}

} // namespace

void attachSearch(CommandHost& host, const SearchActions& actions, FolderTreeModel& navigator, QComboBox& searchBox,
                  QComboBox& searchScope) {
    // The cast succeeds only once a ContactListView stands in the pane, so the list must be placed
    // before this call; otherwise search stays unattached.
    auto* list = qobject_cast<ContactListView*>(host.pane(CommandHost::Pane::ContactList));
    if (!list)
        return;
    auto* part = new SearchPart(host, actions, navigator, *list, searchBox, searchScope);
    connectActions(actions, *part);
    followFolders(host, navigator, part->commands);
    followSettings(host.events(), part->commands);
}
