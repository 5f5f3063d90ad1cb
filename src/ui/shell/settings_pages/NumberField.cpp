/*
 * Keeps a line edit within two limits, both during typing and when editing ends.
 */
#include "ui/shell/settings_pages/NumberField.h"

#include <QRegularExpressionValidator>

#include <algorithm>

NumberField::NumberField(int lowest, int highest, QWidget* parent)
    : QLineEdit(parent), m_lowest(lowest), m_highest(highest) {
    // Zero digits are accepted, so editingFinished still fires for an empty field or a lone minus
    // and puts the lowest value there.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,9}")), this));
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    // textEdited is not emitted by setText(), so the correction does not call itself.
    connect(this, &QLineEdit::textEdited, this, &NumberField::correct);
    connect(this, &QLineEdit::editingFinished, this, [this] { setValue(value()); });
}

int NumberField::value() const {
    bool ok = false;
    const qlonglong number = text().toLongLong(&ok);
    // With limits 1 and 60, "75" gives 60 and "" gives 1.
    return ok ? int(std::clamp<qlonglong>(number, m_lowest, m_highest)) : m_lowest;
}

void NumberField::setValue(int value) {
    setText(QString::number(std::clamp(value, m_lowest, m_highest)));
}

// A sign or an empty field is left alone so the user can go on typing.
void NumberField::correct() {
    bool ok = false;
    const qlonglong number = text().toLongLong(&ok);
    if (ok && (number < m_lowest || number > m_highest))
        setValue(value());
}
