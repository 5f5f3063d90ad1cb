/*
 * Gathers the settings for a card page in one call, so that the page's ages and dates rest on the
 * same day and locale.
 */
#include "core/card/CardContext.h"

#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"

CardSettings CardSettings::of(const SettingsStore& store) {
    CardSettings settings;
    settings.useCustomCurrencySymbol = store.useCustomCurrencySymbol;
    settings.locale = QLocale();
    settings.dateStyle = store.dateTimeStyle;
    settings.today = QDate::currentDate();
    settings.imagesFolder = AppPaths::imagesFolder();
    return settings;
}
