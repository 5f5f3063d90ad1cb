/*
 * Fills the Tools menu from the catalogue and ties matching toolbar buttons to the same programs.
 * Menu items and buttons both end in launch(), which finds the program by its index in the list
 * read by build().
 */
#include "ui/shell/ToolsMenu.h"

#include "core/shell/HelpTopics.h"
#include "core/util/ProgramLauncher.h"
#include "ui/common/MessagePresenter.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

ToolsMenu::ToolsMenu(QMenu* toolsMenu, const QList<QAction*>& programButtons, MessagePresenter& messages,
                     QObject* parent)
    : QObject(parent), m_menu(toolsMenu), m_buttons(programButtons), m_messages(messages) {}

void ToolsMenu::build(const QString& iniFile, const QString& selfPath) {
    m_programs = ToolsCatalogue::read(iniFile, selfPath);
    for (int k = 0; k < m_programs.size(); ++k) {
        const QString name = m_programs[k].displayName;
        QAction* item = m_menu->addAction(name);
        item->setObjectName(QStringLiteral("tool%1").arg(k));
        // Only the index is captured, so it has to keep matching m_programs. The text is read at
        // the click.
        connect(item, &QAction::triggered, this, [this, k, item] { launch(k, item->text()); });
        for (QAction* button : m_buttons) {
            // The button's text need only occur somewhere in the program's name, in any case:
            // "mail" matches "Quick Mail".
            if (!name.contains(button->text(), Qt::CaseInsensitive))
                continue;
            button->setVisible(true);
            button->setToolTip(QStringLiteral("Click to launch ") + name);
            // Drops earlier connections, so that when several programs match a button, one click
            // starts only the last of them.
            disconnect(button, &QAction::triggered, nullptr, nullptr);
            connect(button, &QAction::triggered, this, [this, k, button] { launch(k, button->text()); });
        }
    }
}

void ToolsMenu::launch(int k, const QString& name) {
    if (k < 0 || k >= m_programs.size())
        return;
    const QString path = m_programs[k].path;
    const QString shown = name.isEmpty() ? QStringLiteral("Tool") : name;
    // A missing file and a failed start lead to the same message.
    if (QFileInfo::exists(path) && ProgramLauncher::run(path))
        return;
    m_messages.notice(MessageKind::Information,
                      shown + QStringLiteral(" is no longer at the installed location: ") + path,
                      HelpTopics::notInInstalledLocations());
}
