/*
 * Declares the page that loads four amounts and the ownerships, derives three totals and stores
 * everything but those totals.
 */
#pragma once

#include "ui/editor/EditorPage.h"

#include <string_view>

class ListGrid;
class MultiEdit;
class QFormLayout;
class QLabel;
struct FinancialAmounts;

// The "Financial Info" section: income and net worth with their totals, and the contact's
// ownerships with their total value, all in the contact's currency.
class FinancialinfoForm : public EditorPage {
    Q_OBJECT
public:
    FinancialinfoForm(EditorPageContext& context, QWidget* parent);
    void store() override;
    QWidget* firstField() override;

private:
    // The fields are made without a parent; addRow() puts them into a layout, which gives them
    // one.
    MultiEdit* amountField(const char* objectName, std::string_view field);
    MultiEdit* totalField(const char* objectName);
    void addRow(QFormLayout* form, const QString& caption, MultiEdit* field);
    QWidget* buildNetworth();
    FinancialAmounts shownAmounts() const;
    // Can be entered again through its own writes to the fields.
    void applyAmountRule();
    void showTotals(const FinancialAmounts& amounts);
    void storeAmount(std::string_view field, const MultiEdit* edit);
    void showOwnershipTotal();
    static void showTotal(MultiEdit* field, long double total);

    // Set once at construction and not updated if the contact's currency changes while the page is
    // open.
    QString m_currency;
    // Qt parents own the fields, so the page does not delete them.
    MultiEdit* m_salary = nullptr;
    MultiEdit* m_otherIncome = nullptr;
    MultiEdit* m_income = nullptr;
    MultiEdit* m_cash = nullptr;
    MultiEdit* m_assets = nullptr;
    MultiEdit* m_networth = nullptr;
    ListGrid* m_ownerships = nullptr;
    MultiEdit* m_ownershipTotal = nullptr;
};
