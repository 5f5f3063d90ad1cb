/*
 * Builds one menu for two text views and opens it at the point clicked in either. Some entries are
 * the main window's own actions or come from the page list and the theme builder, while the print
 * entries are separate items that trigger a main window command. The latter copy the command's
 * enabled state each time the menu is about to show.
 */
#include "ui/card/CardPopupMenu.h"

#include "core/shell/HelpTopics.h"
#include "ui/card/CardPageList.h"
#include "ui/card/NotesView.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"
#include "ui/card/ThemeMenuBuilder.h"
#include "ui/common/HelpWindow.h"

#include <QMenu>

namespace {

// An item of the menu's own wording for a command of the main window, enabled as the command is.
void addCommand(QMenu& menu, const QString& text, QAction* command) {
    // A command that was not supplied simply gets no item.
    if (!command)
        return;
    QAction* item = menu.addAction(text, command, &QAction::trigger);
    // The item does not follow the command while the menu is closed, so its state is fetched on
    // every opening. The command must outlive the menu, since both connections use it.
    QObject::connect(&menu, &QMenu::aboutToShow, item, [item, command] { item->setEnabled(command->isEnabled()); });
}

} // namespace

CardPopupMenu::CardPopupMenu(RecordCardPane& pane, CardPageList& pages, ThemeMenuBuilder& themes,
                             const Commands& commands, QObject* parent)
    : QObject(parent), m_pane(pane), m_menu(new QMenu(&pane)) {
    m_menu->setObjectName(QStringLiteral("cardPopupMenu"));
    // The action itself is added, so its text, shortcut and enabled state are the main window's.
    if (commands.copy)
        m_menu->addAction(commands.copy);
    m_menu->addAction(QStringLiteral("Se&lect all text"), this, &CardPopupMenu::selectAllText);
    m_menu->addSeparator();
    addCommand(*m_menu, QStringLiteral("&Print this page"), commands.printPage);
    addCommand(*m_menu, QStringLiteral("Print &all pages of the card"), commands.printAllPages);
    m_menu->addSeparator();
    QMenu* pageMenu = m_menu->addMenu(QStringLiteral("&Go to Contact Page..."));
    pages.fillPageMenu(*pageMenu);
    QMenu* themeMenu = m_menu->addMenu(QStringLiteral("Change &Theme to..."));
    themes.attach(*themeMenu);
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Help"), this, [] { HelpWindow::showTopic(HelpTopics::organizing()); });
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Cancel"), m_menu, &QMenu::close);

    // The casts give both list elements one type. The custom policy replaces the text edit's
    // built-in context menu with the signal handled here.
    for (QTextEdit* view : {static_cast<QTextEdit*>(pane.cardView()), static_cast<QTextEdit*>(pane.notesView())}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& position) { popUp(*view, position); });
    }
}

void CardPopupMenu::selectAllText() {
    QTextEdit* view = nullptr;
    if (m_pane.cardView()->hasFocus())
        view = m_pane.cardView();
    else if (m_pane.notesView()->hasFocus())
        view = m_pane.notesView();
    if (view) {
        view->selectAll();
        view->viewport()->update();
    }
}

void CardPopupMenu::popUp(QTextEdit& view, const QPoint& position) {
    // A scroll area reports the position in viewport coordinates, so the viewport does the
    // mapping, not the view with its frame.
    m_menu->popup(view.viewport()->mapToGlobal(position));
}
