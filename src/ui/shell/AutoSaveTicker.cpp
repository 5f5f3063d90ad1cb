#include "ui/shell/AutoSaveTicker.h"

#include "core/document/ContactDocument.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/CommandHost.h"
#include "ui/common/ShellEvents.h"

#include <QApplication>

AutoSaveTicker::AutoSaveTicker(CommandHost& host, Save save, QObject* parent)
    : QObject(parent), m_host(host), m_save(std::move(save)) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &AutoSaveTicker::tick);
    connect(&host.events(), &ShellEvents::firstShown, &m_timer, qOverload<>(&QTimer::start));
}

void AutoSaveTicker::setClock(AutoSaveClock::Clock clock) {
    m_clock = AutoSaveClock(std::move(clock));
}

void AutoSaveTicker::tick() {
    if (QApplication::activeModalWidget())
        return; // the user is answering something; the file must not change under the question
    const SettingsStore& settings = m_host.settings();
    const ContactDocument& document = m_host.document();
    const AutoSaveClock::Step step = m_clock.tick(
        {settings.enableAutoSave, settings.autoSaveMinutes, document.isModified(), m_saving, document.fileName()});
    if (step.action == AutoSaveClock::Action::Nothing)
        return;
    m_host.setStatusText(step.message);
    if (step.action != AutoSaveClock::Action::Save)
        return;
    m_saving = true;
    const bool saved = m_save();
    m_saving = false;
    m_clock.restart(); // a failed write is tried again one interval later, not on every tick
    if (saved)
        m_host.setStatusText(AutoSaveClock::savedText());
}
