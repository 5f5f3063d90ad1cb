/*
 * Builds two radio buttons in a frame, the first one checked at the start, so that one choice is
 * in force from the beginning.
 */
#include "ui/shell/settings_pages/ChoiceGroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

ChoiceGroup::ChoiceGroup(const QString& title, const QString& firstChoice, const QString& secondChoice, QWidget* parent)
    : QGroupBox(title, parent), m_first(new QRadioButton(firstChoice, this)),
      m_second(new QRadioButton(secondChoice, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_first);
    layout->addWidget(m_second);
    m_first->setChecked(true);
}

bool ChoiceGroup::firstChosen() const {
    return m_first->isChecked();
}

// Checks the wanted button instead of unchecking the other: radio buttons with the same parent
// exclude each other.
void ChoiceGroup::chooseFirst(bool first) {
    (first ? m_first : m_second)->setChecked(true);
}
