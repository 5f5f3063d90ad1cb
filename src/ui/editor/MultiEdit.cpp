/*
 * A line edit whose input type decides its buttons, the characters it takes, how keys step its
 * value and how the text is tidied on leaving. The text is the working value: the getters parse
 * it, except while showsWritten() holds, when they return the number last set. Stepping and the
 * calendar both go through setText(). A real loss of focus runs normalise(), which rewrites the
 * text in standard form or reports an unreadable date and takes the focus back.
 */
#include "ui/editor/MultiEdit.h"

#include "core/editor/DateInput.h"
#include "core/editor/InputFilter.h"
#include "core/editor/NumberInput.h"
#include "core/util/DayNumber.h"
#include "ui/common/MessagePresenter.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int kSpinWidth = 14;
constexpr int kDropWidth = 18;

// Maps a key to a step, or to nothing when the key does not step. Ctrl turns the page keys into
// year steps.
std::optional<StepKey> stepKeyOf(const QKeyEvent* event) {
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_PageUp:
        return ctrl ? StepKey::YearUp : StepKey::PageUp;
    case Qt::Key_PageDown:
        return ctrl ? StepKey::YearDown : StepKey::PageDown;
    case Qt::Key_Up:
        // Alt+Up and Alt+Down are no steps; Alt+Down opens the calendar of a date field.
        return alt ? std::nullopt : std::optional(StepKey::Up);
    case Qt::Key_Down:
        return alt ? std::nullopt : std::optional(StepKey::Down);
    default:
        return std::nullopt;
    }
}

} // namespace

MultiEdit::MultiEdit(InputType type, QWidget* parent) : QLineEdit(parent), m_type(type) {
    // Called directly, because setInputType() returns early for an unchanged type and would build
    // nothing.
    rebuildButtons();
    connect(this, &QLineEdit::textChanged, this, &MultiEdit::fitWidthToText);
}

MultiEdit::~MultiEdit() = default;

void MultiEdit::setInputType(InputType type) {
    if (type == m_type)
        return;
    m_type = type;
    rebuildButtons();
}

void MultiEdit::setDisplayOnly(bool on) {
    m_displayOnly = on;
    // Disabled, the field is passed over by the focus chain and clicks go to its parent.
    setEnabled(!on);
    applyColours();
}

void MultiEdit::setDisplayColor(const QColor& colour) {
    m_displayColor = colour;
    applyColours();
}

void MultiEdit::setEditColor(const QColor& colour) {
    m_editColor = colour;
    applyColours();
}

void MultiEdit::setEditMargins(int left, int right) {
    m_leftMargin = left;
    m_rightMargin = right;
    placeButtons();
}

void MultiEdit::applyColours() {
    // Starting from the application's palette rather than the field's own drops a colour chosen
    // earlier when the new one is invalid.
    QPalette look = QApplication::palette(this);
    const QColor chosen = m_displayOnly ? m_displayColor : m_editColor;
    if (chosen.isValid())
        look.setColor(QPalette::Base, chosen);
    // The value stays readable in the display-only look.
    look.setColor(QPalette::Disabled, QPalette::Text, look.color(QPalette::Active, QPalette::Text));
    // Matters when no colour was chosen: the disabled base would then still be the palette's own.
    look.setColor(QPalette::Disabled, QPalette::Base, look.color(QPalette::Active, QPalette::Base));
    setPalette(look);
}

MessagePresenter& MultiEdit::messages() const {
    return m_messages ? *m_messages : MessagePresenter::dialogs();
}

qint64 MultiEdit::integerValue() const {
    // The stored number may come from setDecimalValue(); the cast cuts its fraction, so 7.9 gives
    // 7.
    if (showsWritten())
        return static_cast<qint64>(m_writtenNumber);
    return NumberInput::readInteger(text());
}

long double MultiEdit::decimalValue() const {
    // Returning the stored number keeps decimals that the text, written with m_decimals places,
    // does not show.
    if (showsWritten())
        return m_writtenNumber;
    return NumberInput::readDecimal(text(), QLocale());
}

double MultiEdit::dateValue() const {
    // The stored day number keeps a fraction that the written day cannot carry.
    if (showsWritten())
        return m_writtenDate;
    return DayNumber::fromDate(DateInput::read(text(), QLocale(), QDate::currentDate()));
}

void MultiEdit::setIntegerValue(qint64 value) {
    setText(NumberInput::writeInteger(value));
    // Read back from the field after setText(), so that it is what the field really holds, even if
    // a maximum length cut it.
    m_writtenText = text();
    m_writtenNumber = value;
}

void MultiEdit::setDecimalValue(long double value) {
    setText(NumberInput::writeDecimal(value, m_decimals, QLocale()));
    m_writtenText = text();
    m_writtenNumber = value;
}

void MultiEdit::setDateValue(double dayNumber) {
    const QDate day = DayNumber::toDate(dayNumber);
    // The cast cuts toward zero, so 0.75 also counts as no date: the field stays empty, while
    // m_writtenDate keeps 0.75.
    const bool noDate = static_cast<qint64>(dayNumber) == 0 || !day.isValid();
    setText(noDate ? QString() : DateInput::write(day, QLocale()));
    m_writtenText = text();
    m_writtenDate = dayNumber;
}

// Buttons --------------------------------------------------------------------------------------------

QToolButton* MultiEdit::makeButton(Qt::ArrowType arrow) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    // Taking the focus on a click would make the field lose it and run normalise() in mid-edit.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setAutoRaise(true);
    // A child created after its parent became visible stays hidden until shown, as happens when
    // the type changes later.
    button->show();
    return button;
}

void MultiEdit::rebuildButtons() {
    delete m_upButton;
    delete m_downButton;
    delete m_dropButton;
    // buttonsWidth() and placeButtons() tell the kind of field by which pointers are set, so none
    // may dangle. The up and down buttons exist only as a pair.
    m_upButton = m_downButton = m_dropButton = nullptr;
    switch (m_type) {
    case InputType::Decimal:
    case InputType::Integer:
        m_upButton = makeButton(Qt::UpArrow);
        m_downButton = makeButton(Qt::DownArrow);
        // Holding the button down repeats clicked(), so the value keeps stepping.
        m_upButton->setAutoRepeat(true);
        m_downButton->setAutoRepeat(true);
        connect(m_upButton, &QToolButton::clicked, this, [this] { stepBy(StepKey::Up); });
        connect(m_downButton, &QToolButton::clicked, this, [this] { stepBy(StepKey::Down); });
        break;
    case InputType::Date:
        m_dropButton = makeButton(Qt::DownArrow);
        connect(m_dropButton, &QToolButton::clicked, this, &MultiEdit::openCalendar);
        break;
    case InputType::Url:
    case InputType::EMail:
        m_dropButton = makeButton(Qt::NoArrow);
        m_dropButton->setText(QStringLiteral("…"));
        connect(m_dropButton, &QToolButton::clicked, this, &MultiEdit::buttonClicked);
        break;
    case InputType::Text:
        break;
    }
    placeButtons();
}

int MultiEdit::buttonsWidth() const {
    if (m_upButton)
        return kSpinWidth;
    return m_dropButton ? kDropWidth : 0;
}

void MultiEdit::placeButtons() {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int inner = qMax(0, height() - 2 * frame);
    const int right = width() - frame;
    if (m_upButton) {
        m_upButton->setGeometry(right - kSpinWidth, frame, kSpinWidth, inner / 2);
        // The lower button takes the odd pixel: a height of 21 with a frame of 2 leaves 17, split
        // into 8 and 9.
        m_downButton->setGeometry(right - kSpinWidth, frame + inner / 2, kSpinWidth, inner - inner / 2);
    } else if (m_dropButton) {
        m_dropButton->setGeometry(right - kDropWidth, frame, kDropWidth, inner);
    }
    // The right margin includes the buttons, which lie inside the field; without it the text would
    // run beneath them.
    setTextMargins(m_leftMargin, 0, m_rightMargin + buttonsWidth(), 0);
}

void MultiEdit::setWidthFollowsText(bool on) {
    m_widthFollowsText = on;
    fitWidthToText();
}

void MultiEdit::fitWidthToText() {
    if (!m_widthFollowsText)
        return;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    constexpr int kInnerMargin = 2; // the line edit's own room either side of its text
    constexpr int kCursor = 2;
    const QMargins contents = contentsMargins();
    // Adds up everything beside the text that takes room, so the text fits without scrolling. Runs
    // on each textChanged().
    setMinimumWidth(fontMetrics().horizontalAdvance(text()) + m_leftMargin + m_rightMargin + buttonsWidth() +
                    contents.left() + contents.right() + 2 * (frame + kInnerMargin) + kCursor);
}

void MultiEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeButtons();
}

// Calendar -------------------------------------------------------------------------------------------

void MultiEdit::openCalendar() {
    if (m_type != InputType::Date || m_displayOnly)
        return;
    // Built on first use and then kept; as a child of the field it is deleted with it.
    if (!m_calendarPopup) {
        m_calendarPopup = new QFrame(this, Qt::Popup);
        m_calendarPopup->setFrameShape(QFrame::StyledPanel);
        m_calendar = new QCalendarWidget(m_calendarPopup);
        auto* layout = new QVBoxLayout(m_calendarPopup);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_calendar);
        // clicked() reports the mouse and activated() Enter or a double click. A double click may
        // bring both, which only writes the same day twice.
        connect(m_calendar, &QCalendarWidget::clicked, this, &MultiEdit::chooseDay);
        connect(m_calendar, &QCalendarWidget::activated, this, &MultiEdit::chooseDay);
    }
    const double shown = dateValue();
    // Day numbers up to 1 are taken as no date, so the calendar opens on today.
    m_calendar->setSelectedDate(shown > 1 ? DayNumber::toDate(shown) : QDate::currentDate());
    m_calendarPopup->adjustSize();
    m_calendarPopup->move(mapToGlobal(QPoint(0, height())));
    m_calendarPopup->show();
    // The popup reason tells focusOutEvent() that the field is not being left.
    m_calendar->setFocus(Qt::PopupFocusReason);
}

bool MultiEdit::isCalendarOpen() const {
    return m_calendarPopup && m_calendarPopup->isVisible();
}

void MultiEdit::chooseDay(const QDate& day) {
    m_calendarPopup->hide();
    // Goes in as text, as if typed, so the stored date is not updated and dateValue() parses a day
    // that differs from the written one.
    setText(DateInput::write(day, QLocale()));
    setFocus(Qt::PopupFocusReason);
}

// Keys and leaving -----------------------------------------------------------------------------------

void MultiEdit::stepBy(StepKey key) {
    if (m_displayOnly)
        return;
    setText(FieldStepping::step(m_type, text(), key, m_decimals, QLocale(), QDate::currentDate()));
}

bool MultiEdit::refusesTyped(const QString& typed) const {
    const QLocale locale;
    // One refused character refuses the whole input. Keys without text, such as the arrows, pass;
    // Backspace carries a control character, so it gets through only if the filter accepts that.
    for (const QChar ch : typed)
        if (!InputFilter::accepts(m_type, ch, locale))
            return true;
    return false;
}

void MultiEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Moving on with focusNextChild() takes the focus away, so the text is normalised on the way
    // out.
    if (enter && m_useNextDlgCtl) {
        focusNextChild();
        return;
    }
    if (FieldStepping::steps(m_type)) {
        // Must come before the filter and QLineEdit, which would otherwise get the key, since
        // stepKeyOf() gives nothing for it.
        if (m_type == InputType::Date && event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier)) {
            openCalendar();
            return;
        }
        if (const std::optional<StepKey> key = stepKeyOf(event)) {
            stepBy(*key);
            return;
        }
    }
    // A read-only field skips the filter: QLineEdit ignores typing there itself.
    if (!isReadOnly() && refusesTyped(event->text())) {
        QApplication::beep();
        // Accepted so that the refused key does not travel on to the parent.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MultiEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A popup (the calendar, a menu) or another window taking the focus is not leaving the field.
    const bool leaving = event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    // While normalise() shows its message the focus moves about; m_reporting keeps that from
    // starting a second report.
    if (leaving && !m_reporting && !m_displayOnly)
        normalise();
}

void MultiEdit::normalise() {
    // Text that still shows a set value is left alone, since rewriting it could part it from the
    // stored number and lose its precision.
    if (text().isEmpty() || showsWritten())
        return;
    const QLocale locale;
    switch (m_type) {
    case InputType::Text:
        return;
    case InputType::Url:
    case InputType::EMail:
        setText(text().trimmed());
        return;
    case InputType::Integer:
        // Reading and writing back gives the number the same form that setIntegerValue() shows.
        setText(NumberInput::writeInteger(NumberInput::readInteger(text())));
        return;
    case InputType::Decimal:
        setText(NumberInput::writeDecimal(NumberInput::readDecimal(text(), locale), m_decimals, locale));
        return;
    case InputType::Date:
        break;
    }
    // Fetched once, so the reading and the message use the same day even around midnight.
    const QDate today = QDate::currentDate();
    const QDate day = DateInput::read(text(), locale, today);
    if (day.isValid()) {
        setText(DateInput::write(day, locale));
        return;
    }
    // Set before the message and cleared only after the focus is back. The unreadable text stays
    // in the field to be corrected.
    m_reporting = true;
    messages().notice(MessageKind::Error, DateInput::reEntryMessage(locale, today));
    setFocus(Qt::OtherFocusReason);
    m_reporting = false;
}
