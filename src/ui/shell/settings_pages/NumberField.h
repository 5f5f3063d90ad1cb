#pragma once

#include <QLineEdit>

// A whole-number field that corrects itself while the user types: a value below the lowest becomes
// the lowest, one above the highest becomes the highest. An empty field counts as the lowest value.
class NumberField final : public QLineEdit {
    Q_OBJECT
public:
    NumberField(int lowest, int highest, QWidget* parent = nullptr);

    int value() const;
    void setValue(int value);

private:
    void correct();

    int m_lowest;
    int m_highest;
};
