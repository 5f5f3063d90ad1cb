/*
 * Ties the filter box, its controller, the status text and the links to other folders together.
 * Typing makes the controller filter the list and emit filtered(); the handler here shows the
 * count, has ElsewhereLinks search the other folders again and refreshes the commands. A newly
 * listed folder takes the same path through refilter(). The pane owns the controller and the label
 * owns the links.
 */
#include "ui/contacts/ContactFilterAttachment.h"

#include "core/document/ContactDocument.h"
#include "core/search/FilterElsewhere.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/CommandHost.h"
#include "ui/contacts/ContactFilterBox.h"
#include "ui/contacts/ContactFilterController.h"
#include "ui/contacts/ContactListPane.h"
#include "ui/contacts/FolderFocusController.h"

#include <QAction>
#include <QLabel>

namespace {

// The other folders where the filter finds contacts, as links (their order in `hits`).
QString elsewhereText(const std::vector<FilterElsewhere::Hit>& hits) {
    QStringList links;
    // A link's address is the hit's index, which go() reads back: two hits get the addresses 0 and
    // 1. Folder names are escaped, as the label shows rich text.
    for (size_t i = 0; i < hits.size(); ++i)
        links << QStringLiteral("<a href=\"%1\">%2</a> (%3)")
                     .arg(i)
                     .arg(hits[i].folder->record.name().toHtmlEscaped())
                     .arg(hits[i].count);
    return QStringLiteral("Also in: ") + links.join(QStringLiteral(", "));
}

// Keeps the hits behind the label's links. refresh() replaces hits and text together, so that an
// address fits the vector it was made from.
class ElsewhereLinks final : public QObject {
public:
    ElsewhereLinks(CommandHost& host, ContactFilterController& filter, QLabel& label)
        : QObject(&label), m_host(host), m_filter(filter), m_label(label) {
        connect(&label, &QLabel::linkActivated, this, [this](const QString& link) { go(link.toInt()); });
        // With no match here, the keyboard goes to the first hit elsewhere; with no hit at all
        // go(0) returns at once.
        connect(&filter, &ContactFilterController::noMatchToGoTo, this, [this] { go(0); });
    }

    void refresh() {
        ContactDocument& document = m_host.document();
        m_hits = m_host.settings().searchAllFolders && m_filter.isFiltering()
                     ? FilterElsewhere::find(document.tree(), m_filter.filter(), document.tree().focused())
                     : std::vector<FilterElsewhere::Hit>();
        m_label.setVisible(!m_hits.empty());
        m_label.setText(m_hits.empty() ? QString() : elsewhereText(m_hits));
    }

private:
    void go(int hit) {
        if (hit < 0 || hit >= static_cast<int>(m_hits.size()))
            return;
        // A copy, as showing the contact can filter the list again and so run refresh(), which
        // replaces m_hits.
        const FilterElsewhere::Hit chosen = m_hits[hit];
        m_host.document().showContact(chosen.folder, chosen.firstPlace); // the filter follows
    }

    CommandHost& m_host;
    ContactFilterController& m_filter;
    QLabel& m_label;
    std::vector<FilterElsewhere::Hit> m_hits;
};

} // namespace

void attachContactFilter(CommandHost& host, QAction& filterContacts, ContactListPane& pane,
                         FolderFocusController& focus) {
    ContactFilterBox& box = pane.filterBox();
    auto* filter = new ContactFilterController(box, pane.list(), &pane);
    auto* elsewhere = new ElsewhereLinks(host, *filter, pane.elsewhere());
    QObject::connect(&focus, &FolderFocusController::contactsListed, filter, &ContactFilterController::refilter);
    QObject::connect(&filterContacts, &QAction::triggered, &box, [&box] {
        box.setFocus(Qt::ShortcutFocusReason);
        box.selectAll();
    });
    QObject::connect(
        filter, &ContactFilterController::filtered, host.window(), [&host, filter, elsewhere](int shown, int all) {
            host.setStatusText(filter->isFiltering() ? QStringLiteral(" Filter: %1 of %2 contacts").arg(shown).arg(all)
                                                     : QString());
            elsewhere->refresh();
            host.refreshCommandState();
        });
}
