/*
 * Changes the icon, flag or caption colour of the focused folder and ticks the current choices in
 * the menus. Each change writes the record first, then notifies the tree so that listeners read
 * the new value, and last marks the document changed under a name for the step. Without a focused
 * folder the commands do nothing.
 */
#include "ui/navigator/FolderLookCommands.h"

#include "core/document/ContactDocument.h"
#include "core/navigator/FolderLook.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/CommandHost.h"
#include "ui/common/MessagePresenter.h"
#include "ui/navigator/FolderActions.h"
#include "ui/navigator/NavigatorCommands.h"

#include <QColorDialog>
#include <QTreeView>

namespace {

std::optional<QColor> askSystemColour(const QColor& current, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(current, parent);
    // The dialog returns an invalid colour when it is cancelled, which becomes an empty optional
    // here.
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

// A current of -1 matches no entry and so clears all the ticks. The null check is needed for index
// 0 of the icon list.
void checkOnly(const QList<QAction*>& items, int current) {
    for (int n = 0; n < items.size(); ++n) {
        if (!items[n])
            continue;
        // This has to come first, because an action that is not checkable ignores setChecked().
        items[n]->setCheckable(true);
        items[n]->setChecked(n == current);
    }
}

} // namespace

FolderLookCommands::FolderLookCommands(CommandHost& host, const FolderActions& actions)
    : QObject(host.window()), m_host(host), m_actions(actions), m_chooseColour(askSystemColour) {
    setObjectName(QStringLiteral("folderLookCommands"));
}

void FolderLookCommands::markCurrentLook() {
    const Folder* focused = m_host.document().tree().focused();
    checkOnly(m_actions.folderIcons, focused ? focused->record.iconIndex() : -1);
    checkOnly(m_actions.folderFlags, focused ? focused->record.flagIndex() : -1);
}

void FolderLookCommands::setIcon(int number) {
    Folder* focused = m_host.document().tree().focused();
    // Home folders keep their icon, while setFlag() and chooseCaptionColour() accept them.
    if (!focused || focused->record.isHome())
        return;
    focused->record.setIconIndex(number);
    m_host.document().tree().notifyChanged(focused);
    NavigatorCommands::markChanged(m_host, QStringLiteral("Folder icon"));
}

void FolderLookCommands::setFlag(int number) {
    Folder* focused = m_host.document().tree().focused();
    if (!focused)
        return;
    focused->record.setFlagIndex(number);
    m_host.document().tree().notifyChanged(focused);
    NavigatorCommands::markChanged(m_host, QStringLiteral("Folder flag"));
}

void FolderLookCommands::chooseCaptionColour() {
    Folder* focused = m_host.document().tree().focused();
    if (!focused)
        return;
    QColor current = FolderLook::captionColour(focused->record.textColor());
    // Without a valid colour from the record, the dialog starts from the text colour the navigator
    // uses.
    if (!current.isValid())
        current = m_host.navigatorView()->palette().color(QPalette::Text);
    // Dialogs hold the auto-save clock while they are open.
    const std::optional<QColor> chosen = m_chooseColour(current, m_host.window());
    // Cancelling leaves the record and the document's changed state as they were.
    if (!chosen)
        return;
    focused->record.setTextColor(FolderLook::recordValue(*chosen));
    m_host.document().tree().notifyChanged(focused);
    NavigatorCommands::markChanged(m_host, QStringLiteral("Folder colour"));
}
