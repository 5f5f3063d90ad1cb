#include "ui/contacts/ContactListPane.h"

#include "ui/contacts/ContactFilterBox.h"
#include "ui/contacts/ContactListView.h"

#include <QVBoxLayout>

ContactListPane::ContactListPane(QWidget* parent)
    : QWidget(parent), m_filterBox(new ContactFilterBox(this)), m_list(new ContactListView(this)) {
    setObjectName(QStringLiteral("contactListPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_filterBox);
    layout->addWidget(m_list, 1);
    setFocusProxy(m_list);
    setTabOrder(m_filterBox, m_list);
}
