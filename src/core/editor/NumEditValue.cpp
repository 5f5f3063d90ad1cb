#include "core/editor/NumEditValue.h"

#include <algorithm>

NumEditValue::NumEditValue(const QLocale& locale) : m_locale(locale) {
    m_locale.setNumberOptions(m_locale.numberOptions() | QLocale::OmitGroupSeparator);
}

void NumEditValue::setMinValue(double value) {
    m_min = value;
    bringIntoLimits();
}

void NumEditValue::setMaxValue(double value) {
    m_max = value;
    bringIntoLimits();
}

QString NumEditValue::displayOf(double value) const {
    const QString number =
        m_precision < 0 ? m_locale.toString(value, 'g', 4) : m_locale.toString(value, 'f', m_precision);
    return m_unit.isEmpty() ? number : number + QLatin1Char(' ') + m_unit;
}

bool NumEditValue::read(const QString& text) {
    QString number = text;
    if (!m_unit.isEmpty() && number.contains(m_unit))
        number.truncate(number.indexOf(m_unit));
    number = number.trimmed();
    if (number.isEmpty()) {
        m_value = hasLimits() ? m_min : 0;
        return true;
    }
    if (number == QLatin1String("-"))
        number = QStringLiteral("0");
    const QString point = m_locale.decimalPoint();
    if (number.startsWith(point))
        number.prepend(QLatin1Char('0'));
    if (number.endsWith(point))
        number.append(QLatin1Char('0'));
    bool ok = false;
    const double value = m_locale.toDouble(number, &ok);
    if (!ok || (hasLimits() && (value < m_min || value > m_max)))
        return true;
    m_value = value;
    return false;
}

void NumEditValue::stepUp() {
    m_value = hasLimits() && m_value >= m_max - m_increment ? m_max : m_value + m_increment;
}

void NumEditValue::stepDown() {
    m_value = m_value <= m_min + m_increment ? m_min : m_value - m_increment;
}

void NumEditValue::bringIntoLimits() {
    if (hasLimits())
        m_value = std::clamp(m_value, m_min, m_max);
}
