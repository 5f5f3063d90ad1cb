/*
 * Holds the fixed table of card pages and answers lookups in both directions, from index to file
 * name and from an index or name given as text back to the index. Each row's position equals its
 * index field: fileName() goes by position while pageFileIndex() returns the field, so rows must
 * not be reordered alone.
 */
#include "core/card/CardPages.h"

namespace CardPages {

namespace {
const std::array<CardPage, kCount> kPages = {{
    {0, "Home", "Home", "Home.htm"},
    {1, "Work - Address", "Work - Address", "WorkAddress.htm"},
    {2, "Work - Job", "Work - Job", "WorkJob.htm"},
    {3, "Work - Company", "Work - Company", "WorkCompany.htm"},
    {4, "Contact - Phone & ICQ", "Contact - Phone and ICQ", "ContactTel.htm"},
    {5, "Contact - E-mail & URLs", "Contact - E-mail and URLs", "ContactEMail.htm"},
    {6, "Profile - Main", "Profile - Main", "ProfileMain.htm"},
    {7, "Profile - Details", "Profile - Details", "ProfileDetails.htm"},
    {8, "Family Members", "Family Members", "FamilyMembers.htm"},
    {9, "Holidays", "Holidays", "Holidays.htm"},
    {10, "Financial Info", "Financial Info", "FinancialInfo.htm"},
    {11, "General Notes", "General Notes", ""},
}};
} // namespace

const std::array<CardPage, kCount>& all() {
    return kPages;
}

QString fileName(int index) {
    if (index < 0 || index >= kCount)
        return {};
    return QString::fromLatin1(kPages[static_cast<std::size_t>(index)].fileName);
}

int pageFileIndex(const QString& indexOrName) {
    bool isNumber = false;
    const int number = indexOrName.toInt(&isNumber);
    // Text that parses as a number is settled here and is not tried as a name: "10" gives 10,
    // while "11" (the notes page) and "-3" give -1.
    if (isNumber)
        return number >= 0 && number < kNotesPage ? number : -1;
    for (const CardPage& page : kPages) {
        const QString file = QString::fromLatin1(page.fileName);
        // Dropping the four characters of ".htm" lets "workaddress" match "WorkAddress.htm". The
        // empty name of the notes page is ruled out first, because chopped() needs at least that
        // many characters.
        if (!file.isEmpty() && file.chopped(4).compare(indexOrName, Qt::CaseInsensitive) == 0)
            return page.index;
    }
    return -1;
}

} // namespace CardPages
