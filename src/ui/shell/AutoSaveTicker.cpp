#include "ui/shell/AutoSaveTicker.h"

#include "ui/shell/AddressBookForm.h"
#include "ui/shell/TimerPause.h"

AutoSaveTicker::AutoSaveTicker(AddressBookForm& form, Save save, QObject* parent)
    : QObject(parent), m_form(form), m_save(std::move(save)) {
    connect(form.secondTimer(), &QTimer::timeout, this, &AutoSaveTicker::tick);
}

void AutoSaveTicker::setClock(AutoSaveClock::Clock clock) {
    m_clock = AutoSaveClock(std::move(clock));
}

void AutoSaveTicker::tick() {
    const SettingsStore& settings = m_form.settings();
    const AutoSaveClock::Step step = m_clock.tick(
        {settings.enableAutoSave, settings.autoSaveMinutes, m_form.isModified(), m_saving, m_form.currentFileName()});
    if (step.action == AutoSaveClock::Action::Nothing)
        return;
    m_form.setStatusMessage(step.message);
    if (step.action != AutoSaveClock::Action::Save)
        return;
    TimerPause pause(m_form.secondTimer());
    const bool saved = m_save();
    m_clock.restart(); // a failed write is tried again one interval later, not on every tick
    if (saved)
        m_form.setStatusMessage(AutoSaveClock::savedText());
}
