/*
 * Builds the row menu once and pops it up on request. Shared commands go in as the caller's own
 * QAction objects, while the edit item is a separate action tied to its source in both directions:
 * the enabled state comes in, a click goes out as a trigger of the source.
 */
#include "ui/contacts/ContactRowMenu.h"

#include "core/shell/HelpTopics.h"
#include "ui/common/EditActions.h"
#include "ui/common/HelpWindow.h"
#include "ui/contacts/ContactActions.h"

#include <QAction>
#include <QMenu>

ContactRowMenu::ContactRowMenu(const ContactActions& actions, const EditActions& editing, QWidget* parent)
    : QObject(parent), m_menu(new QMenu(parent)) {
    m_menu->setObjectName(QStringLiteral("contactRowMenu"));
    m_menu->addAction(actions.addContact);
    // The row menu names the edit command its own way; it follows the command's enabled state.
    QAction* edit = m_menu->addAction(actions.editContact->icon(), QStringLiteral("&Edit selected contact"));
    edit->setEnabled(actions.editContact->isEnabled());
    // The signal also fires for a new text or icon; setting the same enabled state again then
    // changes nothing. With the item as context, the connection ends when the item is destroyed.
    connect(actions.editContact, &QAction::changed, edit,
            [edit, source = actions.editContact] { edit->setEnabled(source->isEnabled()); });
    connect(edit, &QAction::triggered, actions.editContact, &QAction::trigger);
    m_menu->addAction(actions.deleteContacts);
    m_menu->addSeparator();
    m_menu->addActions({editing.cut, editing.copy, editing.paste});
    m_menu->addSeparator();
    connect(m_menu->addAction(QStringLiteral("Help")), &QAction::triggered, this,
            [] { HelpWindow::showTopic(HelpTopics::contacts()); });
    m_menu->addAction(QStringLiteral("Cancel")); // closes the menu and does nothing else
}

void ContactRowMenu::popUp(const QPoint& globalPos) {
    // Returns at once; the chosen command runs later through its own triggered signal.
    m_menu->popup(globalPos);
}
