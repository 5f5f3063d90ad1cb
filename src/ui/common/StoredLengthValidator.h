#pragma once

#include <QValidator>

// Keeps a text within a field's room in stored bytes (UTF-8), so a field holds as many Latin
// letters as its room and fewer letters of scripts that take more bytes each. At the limit the
// keystroke is refused and a tip near the field says why.
class StoredLengthValidator final : public QValidator {
public:
    StoredLengthValidator(int capacity, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int m_capacity;
};
