/*
 * Runs the searches and keeps their history. Both find commands go through run, which records the
 * typed text, builds a finder for the chosen scope, lets SearchRun work on the site and reports a
 * miss. finderFor sets m_branch and forgetBranch clears it, so repeated searches stay in one
 * branch although a hit can move the focus. m_movingFocus marks the focus changes that come from a
 * search.
 */
#include "ui/search/SearchCommands.h"

#include "core/document/ContactDocument.h"
#include "core/log/LogCategories.h"
#include "core/model/Folder.h"
#include "core/search/FolderFinder.h"
#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "ui/common/CommandHost.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/WaitCursor.h"
#include "ui/search/ListSearchSite.h"
#include "ui/search/SearchBar.h"

#include <QApplication>
#include <QComboBox>
#include <QScopedValueRollback>

namespace {

// These are row numbers of the scope list, so its entries must stand in this order.
constexpr int kSelectedFolderScope = 0;
constexpr int kAllFoldersScope = 1;

} // namespace

SearchCommands::SearchCommands(CommandHost& host, ListSearchSite& site, SearchBar& bar, QComboBox& scope,
                               QObject* parent)
    : QObject(parent), m_host(host), m_site(site), m_bar(bar), m_scope(scope) {
    // Any index but 1 stores false, including -1 for no choice.
    connect(&m_scope, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_host.settings().searchAllFolders = index == kAllFoldersScope; });
}

void SearchCommands::showScopeSetting() {
    m_scope.setCurrentIndex(m_host.settings().searchAllFolders ? kAllFoldersScope : kSelectedFolderScope);
}

void SearchCommands::findFirstMatch() {
    run(true);
}

void SearchCommands::findNextMatch() {
    run(false);
}

void SearchCommands::run(bool first) {
    const QString typed = m_bar.typedText();
    // When the history refuses the text, the command ends before the list, the focus or the status
    // bar is touched.
    if (!m_history.record(typed, m_host.document().isProtected()))
        return;
    m_bar.showHistory(m_history.items());
    const SearchText text = SearchText::fromTyped(typed);
    const FolderFinder finder = finderFor(text);
    SearchRun::Outcome outcome;
    {
        const WaitCursor busy;
        // The flag falls back at the end of the block, so the user's own folder changes forget the
        // branch again.
        const QScopedValueRollback<bool> moving(m_movingFocus, true);
        outcome = first ? SearchRun::findFirstMatch(m_site, finder) : SearchRun::findNextMatch(m_site, finder);
    }
    if (outcome == SearchRun::Outcome::NotFound) {
        tellNotFound(typed, first);
    } else if (m_notFoundInStatus) {
        // Without the flag, every successful search would wipe whatever message stands in the
        // status bar.
        m_host.setStatusText(QString());
        m_notFoundInStatus = false;
    }
}

void SearchCommands::tellNotFound(const QString& typed, bool first) {
    const QString text = SearchRun::notFoundText(SearchText::trimmed(typed));
    if (first) {
        m_host.setStatusText(QLatin1Char(' ') + text);
        m_notFoundInStatus = true;
        return;
    }
    m_host.messages().notice(MessageKind::Information, text, HelpTopics::searchedItemNotFound());
}

FolderFinder SearchCommands::finderFor(const SearchText& text) {
    const Folder* focused = m_site.focusedFolder();
    FolderFinder finder(m_host.document().tree(), text);
    if (m_scope.currentIndex() == kSelectedFolderScope) {
        // With the branch at Work and a hit in Work's subfolder Suppliers, the focus is still
        // inside Work, so the next search covers all of Work again. A focus outside the branch
        // starts a new one.
        if (!m_branch || !focused || !focused->isInside(m_branch))
            m_branch = focused;
        finder.limitTo(m_branch);
    }
    // What the list shows may be newer than the focused folder's block.
    if (focused && !focused->record.isHome())
        finder.setLiveContacts(focused, m_site.rows());
    return finder;
}

void SearchCommands::clearSearchHistory() {
    // With warnings switched off the history is cleared without a question.
    if (m_host.settings().warnIfDeleting &&
        m_host.messages().askYesNo(
            MessageKind::Warning,
            QStringLiteral("Are you sure you want to clear the search edit box and the search history?"),
            HelpTopics::clearHistory()) != MessageResult::Yes)
        return;
    m_history.clear();
    // The box is emptied first because showHistory keeps the typed text.
    m_bar.clearText();
    m_bar.showHistory(m_history.items());
}

void SearchCommands::readHistory() {
    QString error;
    // A failed read is only logged, while a failed write is told to the user.
    if (!m_history.read(AppPaths::searchHistoryFile(), &error))
        qCWarning(lcSettings) << "the search history could not be read:" << error;
    m_bar.showHistory(m_history.items());
}

void SearchCommands::writeHistory() {
    QString error;
    if (!m_history.write(AppPaths::searchHistoryFile(), &error))
        m_host.messages().notice(MessageKind::Error,
                                 QStringLiteral("The search history could not be saved: %1").arg(error));
}
