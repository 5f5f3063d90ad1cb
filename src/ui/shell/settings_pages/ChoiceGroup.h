#pragma once

#include <QGroupBox>

class QRadioButton;

// A framed pair of exclusive choices, as the settings pages use for their two-way settings.
class ChoiceGroup final : public QGroupBox {
    Q_OBJECT
public:
    ChoiceGroup(const QString& title, const QString& firstChoice, const QString& secondChoice,
                QWidget* parent = nullptr);

    bool firstChosen() const;
    void chooseFirst(bool first);

    QRadioButton* firstButton() const { return m_first; }
    QRadioButton* secondButton() const { return m_second; }

private:
    QRadioButton* m_first;
    QRadioButton* m_second;
};
