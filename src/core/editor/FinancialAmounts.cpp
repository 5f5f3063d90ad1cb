/*
 * Replaces unusable amounts with 0 and totals the ownership list for the financial page.
 */
#include "core/editor/FinancialAmounts.h"

#include "core/editor/EntryListState.h"

namespace {

long double orZero(long double amount) {
    return FinancialAmounts::isAcceptable(amount) ? amount : 0;
}

} // namespace

FinancialAmounts FinancialAmounts::repaired() const {
    return {orZero(salary), orZero(otherIncome), orZero(cash), orZero(assets)};
}

long double FinancialAmounts::ownershipTotal(const EntryListState& ownerships) {
    long double total = 0;
    // Sums the list's rows as they stand, including edits not yet stored in the working copy.
    for (int row = 0; row < ownerships.rowCount(); ++row)
        total += ownerships.row(row).money("Value");
    return total;
}
