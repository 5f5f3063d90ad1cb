#include "ui/editor/HolidaysForm.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/editor/HolidayPeriod.h"
#include "core/editor/ListDescription.h"
#include "core/util/DayNumber.h"
#include "ui/editor/ListGrid.h"
#include "ui/editor/MultiEdit.h"
#include "ui/editor/PageFields.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// Grid columns of the holiday list: "Num", the label, both ends of the period, then its days.
constexpr int kFromColumn = 2;
constexpr int kToColumn = 3;
constexpr int kDaysColumn = 4;
} // namespace

HolidaysForm::HolidaysForm(EditorPageContext& context, QWidget* parent) : EditorPage(context, parent) {
    setObjectName(QStringLiteral("HolidaysForm"));
    const ContactWorkCopy& copy = context.copy;

    m_usual = PageFields::textField("RzMultiEdit50", context.messages);
    m_usual->setText(copy.text("UsualHolidayDest"));
    m_thisYear = PageFields::textField("RzMultiEdit51", context.messages);
    m_thisYear->setText(copy.text("ThisYearHolidayDest"));
    m_dates = new ListGrid(ListDescriptions::holidays(), context);
    setUpPeriods();
    m_address = new QPlainTextEdit;
    m_address->setObjectName(QStringLiteral("RzMemo10"));
    m_address->setTabChangesFocus(true);
    m_address->setPlainText(copy.text("HolidayContactAddress"));
    m_loadedAddress = m_address->toPlainText();

    // Alt letters stay clear of the editor window's own and of the list's caption.
    auto* destinations = new QFormLayout;
    destinations->addRow(QStringLiteral("Usual &holiday destination"), m_usual);
    destinations->addRow(QStringLiteral("This &years holiday destination"), m_thisYear);
    auto* addressCaption = new QLabel(QStringLiteral("Holiday contact addr&ess"));
    addressCaption->setBuddy(m_address);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->addLayout(destinations);
    column->addWidget(m_dates, 3);
    column->addWidget(addressCaption);
    column->addWidget(m_address, 2);
    // Tab walks the page top to bottom, through the grid rather than its toolbar.
    QWidget::setTabOrder(m_thisYear, m_dates->view());
    QWidget::setTabOrder(m_dates->view(), m_address);
}

void HolidaysForm::setUpPeriods() {
    EntryListState& list = m_dates->state();
    // The period's ends never cross: the end not edited follows the one that was.
    list.setCommitRule(kFromColumn, [](ListEntry& row, QVariant& value) {
        HolidayPeriod::setFrom(row, DayNumber::fromDate(value.toDate()));
        return true;
    });
    list.setCommitRule(kToColumn, [](ListEntry& row, QVariant& value) {
        HolidayPeriod::setTo(row, DayNumber::fromDate(value.toDate()));
        return true;
    });
    list.setDisplayRule(kDaysColumn, [](const ListEntry& row) { return HolidayPeriod::daysText(row); });
    m_dates->refresh();
}

QWidget* HolidaysForm::firstField() {
    return m_usual;
}

void HolidaysForm::store() {
    ContactWorkCopy& copy = context().copy;
    PageFields::storeText(copy, "UsualHolidayDest", m_usual->text());
    PageFields::storeText(copy, "ThisYearHolidayDest", m_thisYear->text());
    if (m_address->toPlainText() != m_loadedAddress)
        copy.setText("HolidayContactAddress", m_address->toPlainText());
    m_dates->store();
}
