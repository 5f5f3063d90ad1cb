#include "core/editor/AddressPageState.h"

const std::array<std::string_view, AddressPageState::kFieldCount>& AddressPageState::fieldNames() {
    static constexpr std::array<std::string_view, kFieldCount> names{"LabelName", "Street1", "Street2", "Street3",
                                                                     "City",      "State",   "ZipCode", "Country"};
    return names;
}

AddressPageState::AddressPageState(const std::vector<ListEntry>& addresses, const QStringList& fixedLabels)
    : m_labelChoices(fixedLabels) {
    for (const ListEntry& address : addresses) {
        if (count() < kMaxAddresses) {
            m_addresses.push_back(address);
            offerLabel(address.text("LabelName"));
        } else {
            m_beyondShown.push_back(address);
        }
    }
}

AddressPageState::Texts AddressPageState::currentTexts() const {
    Texts texts;
    if (hasCurrent())
        for (int i = 0; i < kFieldCount; ++i)
            texts[i] = m_addresses[m_current].text(fieldNames()[i]);
    return texts;
}

void AddressPageState::setCurrentTexts(const Texts& texts) {
    if (!hasCurrent())
        return;
    ListEntry& address = m_addresses[m_current];
    for (int i = 0; i < kFieldCount; ++i) {
        const std::string_view field = fieldNames()[i];
        const QString cut = texts[i].left(address.layout().field(field).capacity());
        if (cut != address.text(field))
            address.setText(field, cut);
    }
}

void AddressPageState::add() {
    if (!canAdd())
        return;
    ListEntry address(Layouts::addressEntry);
    const QString label = QStringLiteral("Address ") + QString::number(count() + 1);
    address.setText("LabelName", label);
    m_addresses.push_back(address);
    m_current = count() - 1;
    offerLabel(label);
}

void AddressPageState::deleteCurrent() {
    if (!hasCurrent() || !canDelete())
        return;
    m_addresses.erase(m_addresses.begin() + m_current);
    if (m_current >= count())
        m_current = count() - 1;
}

void AddressPageState::previous() {
    if (canGoPrevious())
        --m_current;
}

void AddressPageState::next() {
    if (canGoNext())
        ++m_current;
}

std::vector<ListEntry> AddressPageState::result() const {
    std::vector<ListEntry> all = m_addresses;
    all.insert(all.end(), m_beyondShown.begin(), m_beyondShown.end());
    return all;
}

void AddressPageState::offerLabel(const QString& label) {
    if (!m_labelChoices.contains(label))
        m_labelChoices.append(label);
}
