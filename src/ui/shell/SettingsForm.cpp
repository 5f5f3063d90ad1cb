/*
 * Builds the settings dialog and moves values between its pages and the settings store. Each page
 * loads its values once, during construction, and saves them only in apply(), so Cancel has
 * nothing to undo. Tree and page stack are tied together by page numbers: each tree item carries
 * one, and showSection() uses it as the stack index. The order of the tree is therefore free, but
 * the numbers must match the positions in the stack.
 */
#include "ui/shell/SettingsForm.h"

#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "ui/shell/settings_pages/ContactsDataListPage.h"
#include "ui/shell/settings_pages/GeneralPage.h"
#include "ui/shell/settings_pages/MinimizingPage.h"
#include "ui/shell/settings_pages/NavigatorPage.h"
#include "ui/shell/settings_pages/OpeningSavingPage.h"
#include "ui/shell/settings_pages/ToolbarsPage.h"
#include "ui/shell/settings_pages/WindowDisplayPage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data role under which a section keeps its page number.
constexpr int kPageRole = Qt::UserRole;

// Page numbers of the sections; the numbers the tree does not name stay empty.
enum Page {
    General = 0,
    ContactsDataList = 1,
    Navigator = 2,
    OpeningSaving = 3,
    Minimizing = 5,
    WindowDisplay = 6,
    Toolbars = 7
};

} // namespace

SettingsForm::SettingsForm(SettingsStore& store, QWidget* parent)
    : QDialog(parent), m_store(store), m_sections(new QTreeWidget(this)), m_heading(new QLabel(tr("Settings"), this)),
      m_pages(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("SettingsForm"));
    setWindowTitle(tr("Settings and preferences"));
    // Window-modal, so that a help window opened from here can still be used.
    setWindowModality(Qt::WindowModal);

    // Every slot gets an empty widget first, so that a page number is also its stack index, even
    // with gaps. Without them Minimizing, number 5, would land at index 4, because number 4 has no
    // page.
    for (int page = 0; page < kPageCount; ++page)
        m_pages->addWidget(new QWidget(m_pages));
    const auto place = [this](int page, QWidget* widget) {
        QWidget* empty = m_pages->widget(page);
        // Inserting first pushes the placeholder from page to page + 1, and removing it moves the
        // later pages back to their numbers. removeWidget() does not delete the widget, hence the
        // explicit delete.
        m_pages->insertWidget(page, widget);
        m_pages->removeWidget(empty);
        delete empty;
    };
    // The pages are created without a parent; place() puts them into the stack, which then owns
    // them.
    const QList<std::pair<int, SettingsPage*>> storePages = {
        {General, new GeneralPage},       {ContactsDataList, new ContactsDataListPage},
        {Navigator, new NavigatorPage},   {OpeningSaving, new OpeningSavingPage},
        {Minimizing, new MinimizingPage}, {WindowDisplay, new WindowDisplayPage},
        {Toolbars, new ToolbarsPage}};
    for (const auto& [page, widget] : storePages) {
        place(page, widget);
        widget->load(store);
        // This list is what apply() walks: a page left out of it would be shown but never saved.
        m_settingsPages.append(widget);
    }

    auto* content = new QHBoxLayout;
    content->addWidget(buildSectionSide());
    auto* pageSide = new QVBoxLayout;
    m_heading->setObjectName(QStringLiteral("headingLabel"));
    m_heading->setFrameShape(QFrame::StyledPanel);
    m_heading->setMargin(4);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    m_pages->setObjectName(QStringLiteral("pages"));
    pageSide->addWidget(m_heading);
    pageSide->addWidget(m_pages, 1);
    content->addLayout(pageSide, 1);

    auto* applyButton = new QPushButton(tr("&Apply"), this);
    auto* cancelButton = new QPushButton(tr("&Cancel"), this);
    auto* helpButton = new QPushButton(tr("&Help"), this);
    applyButton->setObjectName(QStringLiteral("applyButton"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    helpButton->setObjectName(QStringLiteral("helpButton"));
    // Enter applies the settings unless another button takes it.
    applyButton->setDefault(true);
    connect(applyButton, &QPushButton::clicked, this, &SettingsForm::apply);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] { emit helpRequested(HelpTopics::settings()); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpButton);
    buttons->addStretch();
    buttons->addWidget(applyButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content, 1);
    layout->addLayout(buttons);
    setFixedSize(545, 425);
    // Needed even though General is page 0: replacing the placeholder that is current moves the
    // stack on to the next page. The heading is not touched here and reads "Settings" until
    // showSection() runs.
    m_pages->setCurrentIndex(General);
}

QWidget* SettingsForm::buildSectionSide() {
    m_sections->setObjectName(QStringLiteral("sectionTree"));
    m_sections->setHeaderHidden(true);
    m_sections->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sections->setFixedWidth(160);
    QTreeWidgetItem* general = addSection(nullptr, tr("General"), General);
    addSection(general, tr("Minimizing"), Minimizing);
    addSection(general, tr("Toolbars"), Toolbars);
    addSection(general, tr("Window/Display"), WindowDisplay);
    addSection(nullptr, tr("Contacts Data List"), ContactsDataList);
    addSection(nullptr, tr("Navigator"), Navigator);
    addSection(nullptr, tr("Opening and Saving"), OpeningSaving);
    m_sections->expandAll();
    connect(m_sections, &QTreeWidget::currentItemChanged, this, &SettingsForm::showSection);
    return m_sections;
}

// Without a parent the item becomes a top-level section. The name serves twice, as the tree's text
// and as the heading above the page.
QTreeWidgetItem* SettingsForm::addSection(QTreeWidgetItem* parent, const QString& name, int page) {
    auto* item = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(m_sections, {name});
    item->setData(0, kPageRole, page);
    return item;
}

void SettingsForm::showSection(QTreeWidgetItem* item) {
    // The tree reports a null item when no item is current any more; the page shown last then
    // stays.
    if (!item)
        return;
    const int page = item->data(0, kPageRole).toInt();
    // setCurrentIndex() ignores a bad index, but the heading would still change and no longer
    // match the page.
    if (page < 0 || page >= kPageCount)
        return;
    m_pages->setCurrentIndex(page);
    m_heading->setText(item->text(0));
}

int SettingsForm::currentPage() const {
    return m_pages->currentIndex();
}

void SettingsForm::apply() {
    // All pages save into the store before the single write, so the file receives the values of
    // every page together.
    for (const SettingsPage* page : std::as_const(m_settingsPages))
        page->save(m_store);
    m_store.write();
    // The dialog closes before applied() goes out, so receivers work with it already hidden. The
    // signal does not depend on the result of the write.
    accept();
    emit applied();
}

void SettingsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres the dialog on each showing, within the screen area left free by panels. For a free
    // area of 1920 x 1040 at the origin the centre is (959, 519); less the dialog's own (272,
    // 212), the top left corner goes to (687, 307).
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
