/*
 * Makes the Search menu and the actions for finding and clearing, and stores them in the struct's
 * pointers, which are null until create has run. The menu commands and the search bar's buttons
 * are separate actions although their pictures and hints match, so the bar's pair can be disabled
 * while the menu's pair stays usable.
 */
#include "ui/search/SearchActions.h"

#include "ui/common/ActionMaking.h"

#include <QAction>

using namespace ActionMaking;
using Icons::Name;

void SearchActions::create(QWidget* o) {
    searchMenu = makeMenu(o, "searchMenu", QStringLiteral("&Search"));
    searchForText = make(o, "actionSearchForText", QStringLiteral("&Search for text"), Name::Search, {},
                         QKeySequence(QStringLiteral("Ctrl+F")));
    findFirst = make(o, "actionFindFirst", QStringLiteral("&Find first match"), Name::FindFirst,
                     QStringLiteral("Finds the first matching item from the start"));
    findNext = make(o, "actionFindNext", QStringLiteral("Find &next match"), Name::FindNext,
                    QStringLiteral("Finds the next matching item"), QKeySequence(Qt::Key_F3));
    searchBarFindFirst = make(o, "actionSearchBarFindFirst", QStringLiteral("Find first"), Name::FindFirst,
                              QStringLiteral("Finds the first matching item from the start"));
    searchBarFindNext = make(o, "actionSearchBarFindNext", QStringLiteral("Find next"), Name::FindNext,
                             QStringLiteral("Finds the next matching item"));
    // This pair, like clearSearch below, starts disabled; SearchBar::updateButtons takes over
    // their state once the bar is attached.
    searchBarFindFirst->setEnabled(false);
    searchBarFindNext->setEnabled(false);
    clearSearch = make(o, "actionClearSearch", QStringLiteral("Clear search history"), Name::ClearSearch,
                       QStringLiteral("Clears the search edit box and search history"));
    clearSearch->setEnabled(false);
}
