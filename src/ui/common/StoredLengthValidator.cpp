/*
 * Accepts or refuses a field's text by its length in UTF-8 bytes.
 */
#include "ui/common/StoredLengthValidator.h"

#include <QToolTip>
#include <QWidget>

StoredLengthValidator::StoredLengthValidator(int capacity, QObject* parent)
    : QValidator(parent), m_capacity(capacity) {}

QValidator::State StoredLengthValidator::validate(QString& input, int&) const {
    // A UTF-16 unit needs at most three UTF-8 bytes, so text within a quarter of the capacity fits
    // without being converted. With room for 40, 10 units pass at once; longer text passes up to
    // 40 bytes.
    if (input.size() <= m_capacity / 4 || input.toUtf8().size() <= m_capacity)
        return Acceptable;
    if (auto* field = qobject_cast<QWidget*>(parent()))
        QToolTip::showText(
            field->mapToGlobal(QPoint(0, field->height())),
            QStringLiteral("This field is full: it holds %1 bytes, one to four per letter.").arg(m_capacity), field);
    return Invalid;
}
