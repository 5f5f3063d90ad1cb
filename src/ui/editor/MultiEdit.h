#pragma once

#include "core/editor/FieldStepping.h"
#include "core/editor/InputType.h"

#include <QColor>
#include <QLineEdit>

class MessagePresenter;
class QCalendarWidget;
class QFrame;
class QToolButton;

// The single-line input field of the editor's form pages. By its input type it is a text, date,
// decimal, integer, web address or e-mail field. Values are written and read by type; a value that was
// written and whose text the user left as shown reads back exactly as written, so a field nobody
// touched never changes the contact (a date with a time of day, money with more than two decimals).
//
// Typed characters are filtered by type; dates, decimals and integers step with Page Up/Down (Ctrl:
// a year on dates), Up/Down and, for numbers, the spin buttons. Date fields drop down a calendar
// (button or Alt+Down); web address and e-mail fields have a button that raises buttonClicked().
// Leaving the field writes its text back in the type's own form.
class MultiEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MultiEdit(InputType type = InputType::Text, QWidget* parent = nullptr);
    ~MultiEdit() override;

    InputType inputType() const { return m_type; }
    void setInputType(InputType type);
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals) { m_decimals = decimals; }
    // Read-only look: disabled, in the display colour.
    bool displayOnly() const { return m_displayOnly; }
    void setDisplayOnly(bool on);
    // Background colours of the display-only and editable states; invalid: the window colour.
    void setDisplayColor(const QColor& colour);
    void setEditColor(const QColor& colour);
    // Inner text margins in pixels, 3 each unless set.
    void setEditMargins(int left, int right);
    // When on, the field is never narrower than its text with its buttons, so no digit of an amount
    // is hidden; the layout gives it that room.
    void setWidthFollowsText(bool on);
    // Enter moves the focus to the next control of the form instead of being typed.
    bool useNextDlgCtl() const { return m_useNextDlgCtl; }
    void setUseNextDlgCtl(bool on) { m_useNextDlgCtl = on; }
    // Where the date field's error goes; the message dialog until set.
    void setMessages(MessagePresenter& messages) { m_messages = &messages; }

    // Empty or unreadable text reads as 0 (for a date: no date).
    qint64 integerValue() const;
    long double decimalValue() const;
    double dateValue() const; // a stored day number
    void setIntegerValue(qint64 value);
    void setDecimalValue(long double value);
    void setDateValue(double dayNumber); // no date (whole part 0) shows an empty field

    // The date field's drop-down calendar: it starts at the field's date, or today when there is none;
    // choosing a day writes it into the field.
    void openCalendar();
    bool isCalendarOpen() const;
    QCalendarWidget* calendar() const { return m_calendar; }
    // The field's buttons, by type: two spin buttons, the calendar button or the address button.
    QToolButton* upButton() const { return m_upButton; }
    QToolButton* downButton() const { return m_downButton; }
    QToolButton* dropButton() const { return m_dropButton; }

signals:
    // The button of a web address or e-mail field.
    void buttonClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildButtons();
    void placeButtons();
    int buttonsWidth() const;
    void fitWidthToText();
    QToolButton* makeButton(Qt::ArrowType arrow);
    void stepBy(StepKey key);
    bool refusesTyped(const QString& typed) const;
    void normalise();
    void chooseDay(const QDate& day);
    void applyColours();
    bool showsWritten() const { return !m_writtenText.isNull() && text() == m_writtenText; }
    MessagePresenter& messages() const;

    InputType m_type;
    int m_decimals = 2;
    bool m_displayOnly = false;
    bool m_useNextDlgCtl = false;
    bool m_widthFollowsText = false;
    // Set while the date error is shown, so the focus moving to the message does not report again.
    bool m_reporting = false;
    int m_leftMargin = 3;
    int m_rightMargin = 3;
    QColor m_displayColor;
    QColor m_editColor;
    MessagePresenter* m_messages = nullptr;
    QToolButton* m_upButton = nullptr;
    QToolButton* m_downButton = nullptr;
    QToolButton* m_dropButton = nullptr;
    QFrame* m_calendarPopup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    // The last value written by type and the text it showed as.
    QString m_writtenText;
    long double m_writtenNumber = 0;
    double m_writtenDate = 0;
};
