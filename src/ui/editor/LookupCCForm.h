#pragma once

#include <QDialog>

class QListWidget;

// Lists the lines of the dialing-code file; OK gives the code of the chosen line (empty when the
// line carries none or the file is missing).
class LookupCCForm : public QDialog {
    Q_OBJECT
public:
    explicit LookupCCForm(const QString& codesFile, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    // The chosen code after OK; empty before.
    const QString& code() const { return m_code; }

    void accept() override;

private:
    QListWidget* m_list = nullptr;
    QString m_code;
};
