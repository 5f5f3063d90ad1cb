#include "ui/editor/cells/MFNumEdit.h"

#include <QKeyEvent>
#include <QToolButton>

namespace {

constexpr int kSpinWidth = 14;

} // namespace

MFNumEdit::MFNumEdit(QWidget* parent)
    : MFEdit(parent), m_upButton(new QToolButton(this)), m_downButton(new QToolButton(this)) {
    for (QToolButton* button : {m_upButton, m_downButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::ArrowCursor);
        button->setAutoRepeat(true);
    }
    m_upButton->setArrowType(Qt::UpArrow);
    m_downButton->setArrowType(Qt::DownArrow);
    connect(m_upButton, &QToolButton::clicked, this, &MFNumEdit::stepUp);
    connect(m_downButton, &QToolButton::clicked, this, &MFNumEdit::stepDown);
    connect(this, &QLineEdit::textChanged, this, &MFNumEdit::changed);
    setText(m_number.display());
    placeButtons();
}

void MFNumEdit::takeText() {
    if (m_number.read(text()))
        setText(m_number.display()); // the caret ends on the last character
}

double MFNumEdit::value() {
    takeText();
    return m_number.value();
}

void MFNumEdit::showValue(double value) {
    const double before = m_number.value();
    m_number.setValue(value);
    const QString shown = m_number.display();
    if (shown != text())
        setText(shown);
    else if (value != before)
        emit changed();
}

void MFNumEdit::setValue(double value) {
    showValue(value);
}

void MFNumEdit::setMinValue(double value) {
    takeText();
    m_number.setMinValue(value);
    showValue(m_number.value());
}

void MFNumEdit::setMaxValue(double value) {
    takeText();
    m_number.setMaxValue(value);
    showValue(m_number.value());
}

void MFNumEdit::setPrecision(int decimals) {
    takeText();
    m_number.setPrecision(decimals);
    showValue(m_number.value());
}

void MFNumEdit::setValueUnit(const QString& unit) {
    takeText();
    m_number.setUnit(unit);
    showValue(m_number.value());
}

void MFNumEdit::stepUp() {
    takeText();
    m_number.stepUp();
    showValue(m_number.value());
}

void MFNumEdit::stepDown() {
    takeText();
    m_number.stepDown();
    showValue(m_number.value());
}

void MFNumEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->key() == Qt::Key_Up ? stepUp() : stepDown();
        return;
    }
    if (!m_editorEnabled && (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)))
        return;
    MFEdit::keyPressEvent(event);
}

void MFNumEdit::focusOutEvent(QFocusEvent* event) {
    MFEdit::focusOutEvent(event);
    takeText();
    m_number.bringIntoLimits();
    showValue(m_number.value());
}

void MFNumEdit::placeButtons() {
    const int half = height() / 2;
    m_upButton->setGeometry(width() - kSpinWidth, 0, kSpinWidth, half);
    m_downButton->setGeometry(width() - kSpinWidth, half, kSpinWidth, height() - half);
    setTextMargins(0, 0, kSpinWidth, 0);
}

void MFNumEdit::resizeEvent(QResizeEvent* event) {
    MFEdit::resizeEvent(event);
    placeButtons();
}
