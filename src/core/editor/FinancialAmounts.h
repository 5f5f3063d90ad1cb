#pragma once

class EntryListState;

// The four amounts of the financial page and what follows from them. Income and net worth are
// never negative: an amount below 0 (or no number at all) counts as 0.
struct FinancialAmounts {
    long double salary = 0;
    long double otherIncome = 0;
    long double cash = 0;
    long double assets = 0;

    // Each amount that is not 0 or more becomes 0; the others are kept as they are.
    FinancialAmounts repaired() const;
    static bool isAcceptable(long double amount) { return amount >= 0; } // false for NaN too

    long double annualIncome() const { return salary + otherIncome; }
    long double networth() const { return cash + assets; }

    // The sum of the ownership values, in extended precision, negative values included.
    static long double ownershipTotal(const EntryListState& ownerships);
};
