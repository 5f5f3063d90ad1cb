#pragma once

#include <QLocale>
#include <QString>

// The value rules of the number editor of the list grids: its display, how its text is read, its
// limits and its steps. The last good value is kept: text that cannot be read or lies outside the
// limits brings it back.
class NumEditValue {
public:
    explicit NumEditValue(const QLocale& locale = QLocale());

    double value() const { return m_value; }
    // Taken as it is; leaving the field brings it into the limits.
    void setValue(double value) { m_value = value; }

    double minValue() const { return m_min; }
    double maxValue() const { return m_max; }
    // Both bring the current value into the new limits.
    void setMinValue(double value);
    void setMaxValue(double value);
    // Limits hold only when the maximum is not 0 and differs from the minimum.
    bool hasLimits() const { return m_max != 0 && m_max != m_min; }

    double increment() const { return m_increment; }
    void setIncrement(double step) { m_increment = step; }
    // Decimals shown; below 0 shows the general format with 4 significant digits.
    int precision() const { return m_precision; }
    void setPrecision(int decimals) { m_precision = decimals; }
    // Shown after the number, one blank between.
    QString unit() const { return m_unit; }
    void setUnit(const QString& unit) { m_unit = unit; }

    QString display() const { return displayOf(m_value); }
    QString displayOf(double value) const;

    // Reads the field's text into the value. True when the field must show display() instead of its
    // text: the text was empty (the lowest allowed value is taken), unreadable or out of the limits
    // (the last good value stays).
    bool read(const QString& text);

    // Up adds the increment, reaching the maximum from within one increment of it; down subtracts it,
    // falling to the minimum from within one increment of it.
    void stepUp();
    void stepDown();
    void bringIntoLimits();

private:
    QLocale m_locale;
    double m_value = 0;
    double m_min = 0;
    double m_max = 0;
    double m_increment = 1;
    int m_precision = 2;
    QString m_unit;
};
