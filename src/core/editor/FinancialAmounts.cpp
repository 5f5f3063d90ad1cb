#include "core/editor/FinancialAmounts.h"

namespace {

long double orZero(long double amount) {
    return FinancialAmounts::isAcceptable(amount) ? amount : 0;
}

} // namespace

FinancialAmounts FinancialAmounts::repaired() const {
    return {orZero(salary), orZero(otherIncome), orZero(cash), orZero(assets)};
}

long double FinancialAmounts::ownershipTotal(const std::vector<ListEntry>& ownerships) {
    long double total = 0;
    for (const ListEntry& ownership : ownerships)
        total += ownership.money("Value");
    return total;
}
