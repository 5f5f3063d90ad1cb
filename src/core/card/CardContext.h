#pragma once

#include "core/model/ContactRecord.h"
#include "core/model/FocusedContactDetails.h"

#include <QDate>
#include <QLocale>
#include <QString>

class SettingsStore;

// What a card page needs besides its template: the settings and regional settings it reads, passed
// as plain values so that the card does not depend on where they are kept and tests can pin them.
struct CardSettings {
    bool useCustomCurrencySymbol = true; // "UseCustomCurrencySymbol": the contact's own symbol
    QLocale locale = QLocale::system();  // money separators, currency symbol, day and month names
    int dateStyle = 5;                   // "DateTimeStyle": how dates are shown (a style of DateStyles)
    QDate today = QDate::currentDate();  // ages are counted up to this day
    QString imagesFolder;                // the data root's "Data/Images/" (the logo keys start with it)

    // What the program shows a card with: the store's settings, the regional settings in force,
    // today and the data root's pictures. The window and the command line both take it.
    static CardSettings of(const SettingsStore& store);
};

// The contact a page is rendered for: its record, its copied lists and the settings.
struct CardInputs {
    const ContactRecord& record;
    const FocusedContactDetails& details;
    const CardSettings& settings;
};
