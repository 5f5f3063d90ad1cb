#pragma once

#include "ui/editor/EditorPage.h"

#include <QString>

class ListGrid;
class MultiEdit;
class QPlainTextEdit;

// The "Holidays" section: where the contact usually goes and goes this year, the holiday periods
// with their length in days, and an address to reach the contact on holiday.
class HolidaysForm : public EditorPage {
    Q_OBJECT
public:
    HolidaysForm(EditorPageContext& context, QWidget* parent);
    void store() override;
    QWidget* firstField() override;

private:
    void setUpPeriods();

    MultiEdit* m_usual = nullptr;
    MultiEdit* m_thisYear = nullptr;
    ListGrid* m_dates = nullptr;
    QPlainTextEdit* m_address = nullptr;
    // The address as the field showed it on loading, so an untouched address is not rewritten.
    QString m_loadedAddress;
};
