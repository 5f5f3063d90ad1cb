#pragma once

#include <QLineEdit>

class MessagePresenter;

// What a page input field accepts and how its text is read and written.
enum class InputType { Text, Date, Decimal, Integer, Url, EMail };

// The single-line input field of the editor's form pages. By its input type it is a text, date,
// decimal, integer, web address or e-mail field. Values are written and read by type; a value that was
// written and whose text the user left as shown reads back exactly as written, so a field nobody
// touched never changes the contact (a date with a time of day, money with more than two decimals).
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
    // Enter moves the focus to the next control of the form instead of being typed.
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

signals:
    // The button of a web address or e-mail field.
    void buttonClicked();

private:
    InputType m_type;
    int m_decimals = 2;
    bool m_displayOnly = false;
    bool m_useNextDlgCtl = false;
    MessagePresenter* m_messages = nullptr;
    // The last value written by type and the text it showed as.
    QString m_writtenText;
    long double m_writtenNumber = 0;
    double m_writtenDate = 0;
};
