/*
 * Stacks a filter box, a label and the contact list from top to bottom, with the spare height and
 * the pane's keyboard focus going to the list.
 */
#include "ui/contacts/ContactListPane.h"

#include "ui/contacts/ContactFilterBox.h"
#include "ui/contacts/ContactListView.h"

#include <QLabel>
#include <QVBoxLayout>

ContactListPane::ContactListPane(QWidget* parent)
    : QWidget(parent), m_filterBox(new ContactFilterBox(this)), m_elsewhere(new QLabel(this)),
      m_list(new ContactListView(this)) {
    setObjectName(QStringLiteral("contactListPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_elsewhere->setObjectName(QStringLiteral("filterElsewhere"));
    m_elsewhere->setTextFormat(Qt::RichText);
    m_elsewhere->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_elsewhere->setWordWrap(true);
    // A hidden widget takes no room in the layout, so the list sits right under the filter box
    // until the label is shown.
    m_elsewhere->hide();
    layout->addWidget(m_filterBox);
    layout->addWidget(m_elsewhere);
    layout->addWidget(m_list, 1);
    setFocusProxy(m_list);
    setTabOrder(m_filterBox, m_elsewhere);
    setTabOrder(m_elsewhere, m_list);
}
