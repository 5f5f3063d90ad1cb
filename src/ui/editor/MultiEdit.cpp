#include "ui/editor/MultiEdit.h"

#include "core/util/DayNumber.h"

#include <QLocale>

MultiEdit::MultiEdit(InputType type, QWidget* parent) : QLineEdit(parent), m_type(type) {}

MultiEdit::~MultiEdit() = default;

void MultiEdit::setInputType(InputType type) { m_type = type; }

void MultiEdit::setDisplayOnly(bool on) {
    m_displayOnly = on;
    setEnabled(!on);
}

qint64 MultiEdit::integerValue() const {
    if (!m_writtenText.isNull() && text() == m_writtenText)
        return static_cast<qint64>(m_writtenNumber);
    return QLocale().toLongLong(text());
}

long double MultiEdit::decimalValue() const {
    if (!m_writtenText.isNull() && text() == m_writtenText)
        return m_writtenNumber;
    return QLocale().toDouble(text());
}

double MultiEdit::dateValue() const {
    if (!m_writtenText.isNull() && text() == m_writtenText)
        return m_writtenDate;
    return DayNumber::fromDate(QLocale().toDate(text(), QLocale::ShortFormat));
}

void MultiEdit::setIntegerValue(qint64 value) {
    setText(QString::number(value));
    m_writtenText = text();
    m_writtenNumber = value;
}

void MultiEdit::setDecimalValue(long double value) {
    setText(QLocale().toString(static_cast<double>(value), 'f', m_decimals));
    m_writtenText = text();
    m_writtenNumber = value;
}

void MultiEdit::setDateValue(double dayNumber) {
    const QDate day = DayNumber::toDate(dayNumber);
    setText(static_cast<qint64>(dayNumber) == 0 || !day.isValid() ? QString() : QLocale().toString(day, QLocale::ShortFormat));
    m_writtenText = text();
    m_writtenDate = dayNumber;
}
