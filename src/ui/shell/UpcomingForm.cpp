/*
 * Lists the dates found for a chosen number of days and hands the picked one back to the caller.
 * Every change of the day count searches the tree again and refills the list, whose rows stand in
 * the same order as the found dates. Choosing a row stores its index and accepts the dialog, so
 * the caller reads the choice after exec() has returned and while the form still exists.
 */
#include "ui/shell/UpcomingForm.h"

#include "core/settings/SettingsStore.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

UpcomingForm::UpcomingForm(const FolderTree& tree, const QDate& today, int days, QWidget* parent)
    : QDialog(parent), m_tree(tree), m_today(today), m_list(new QTreeWidget), m_days(new QSpinBox) {
    setObjectName(QStringLiteral("UpcomingForm"));
    setWindowTitle(QStringLiteral("Quorvin - Upcoming birthdays and dates"));
    m_list->setObjectName(QStringLiteral("upcomingList"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Name"), QStringLiteral("What")});
    m_days->setObjectName(QStringLiteral("upcomingDays"));
    // The range has to come before the value, because QSpinBox forces a value into the range it
    // has at that moment.
    m_days->setRange(SettingsStore::kUpcomingDaysLimits.lowest, SettingsStore::kUpcomingDaysLimits.highest);
    m_days->setValue(days);
    auto* daysLabel = new QLabel(QStringLiteral("&Days ahead:"));
    daysLabel->setBuddy(m_days);
    auto* daysRow = new QHBoxLayout;
    daysRow->addWidget(daysLabel);
    daysRow->addWidget(m_days);
    daysRow->addStretch();
    auto* buttons = new QDialogButtonBox;
    QPushButton* show = buttons->addButton(QStringLiteral("&Show contact"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(daysRow);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // Connected after setValue, so the starting value does not trigger a search; the constructor
    // makes the first fill itself.
    connect(m_days, &QSpinBox::valueChanged, this, &UpcomingForm::fill);
    connect(m_list, &QTreeWidget::itemActivated, this, &UpcomingForm::choose);
    // The button goes through choose() and not straight to accept(), so that the window stays open
    // when no real date is current.
    connect(show, &QPushButton::clicked, this, &UpcomingForm::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setTabOrder(m_days, m_list);
    resize(560, 380);
    fill();
    m_list->setFocus();
}

int UpcomingForm::days() const {
    return m_days->value();
}

void UpcomingForm::fill() {
    // The box counts today as the first day: 1 searches today alone, 7 searches up to six days
    // after it.
    m_found = UpcomingDates::between(m_tree, m_today, m_days->value() - 1);
    m_list->clear();
    const QLocale locale;
    for (const UpcomingDates::Date& date : m_found.dates) {
        const bool today = date.day == m_today;
        auto* item = new QTreeWidgetItem(m_list, {locale.toString(date.day, QStringLiteral("ddd d MMM")) +
                                                      (today ? QStringLiteral(" (today)") : QString()),
                                                  date.name, UpcomingDates::describe(date)});
        if (today)
            for (int column = 0; column < 3; ++column) {
                QFont bold = item->font(column);
                bold.setBold(true);
                item->setFont(column, bold);
            }
    }
    // This row stands for no date; choose() refuses it because row 0 is not below a size of 0.
    if (m_found.dates.empty())
        new QTreeWidgetItem(m_list, {QString(), QStringLiteral("No birthdays or dates in these days")});
    // A current row from the start lets Enter or the button work without selecting anything first.
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->header()->resizeSections(QHeaderView::ResizeToContents);
}

// Turns the current row into an index into m_found.dates, which works only while fill() adds one
// top-level row for each date in order and the list is not sorted. Without a current item the
// index is -1 and nothing happens.
void UpcomingForm::choose() {
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0 || row >= static_cast<int>(m_found.dates.size()))
        return;
    m_chosen = row;
    accept();
}
