#pragma once

#include "core/model/ListEntry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>
#include <vector>

// What an address page holds while it is open: the first ten addresses of a Home or Work list, the
// address shown, the label choices and which commands are possible. Addresses are kept as their
// stored entries, so one the user never changed goes back byte for byte. Addresses beyond the tenth
// (import can make them) are not shown and go back unchanged after the first ten.
class AddressPageState {
public:
    static constexpr int kMaxAddresses = 10;
    static constexpr int kFieldCount = 8;
    // The page's fields in entry order: label, three street lines, city, state, zip code, country.
    static const std::array<std::string_view, kFieldCount>& fieldNames();
    using Texts = std::array<QString, kFieldCount>;

    AddressPageState(const std::vector<ListEntry>& addresses, const QStringList& fixedLabels);

    int count() const { return int(m_addresses.size()); }
    int currentIndex() const { return m_current; }
    bool hasCurrent() const { return m_current >= 0 && m_current < count(); }
    // The fixed labels, then every other label met while loading or given by Add, in that order.
    const QStringList& labelChoices() const { return m_labelChoices; }

    bool canAdd() const { return count() < kMaxAddresses; }
    // The last remaining address stays; its fields can be emptied instead.
    bool canDelete() const { return count() > 1; }
    bool canGoPrevious() const { return count() > 0 && m_current > 0; }
    bool canGoNext() const { return m_current < count() - 1; }

    // The texts of the address shown, in field order; all empty when there is none.
    Texts currentTexts() const;
    // The user changed a field: the shown address takes all eight texts, each cut to its capacity.
    // Fields whose text did not change keep their stored bytes.
    void setCurrentTexts(const Texts& texts);

    // A new empty address labelled "Address " and the new count, shown at once.
    void add();
    // Removes the shown address; the one after it is shown, or the new last one.
    void deleteCurrent();
    void previous();
    void next();

    // The list to give back: the page's addresses in order, then the ones it did not show.
    std::vector<ListEntry> result() const;

private:
    void offerLabel(const QString& label);

    std::vector<ListEntry> m_addresses;
    std::vector<ListEntry> m_beyondShown;
    QStringList m_labelChoices;
    int m_current = 0;
};
