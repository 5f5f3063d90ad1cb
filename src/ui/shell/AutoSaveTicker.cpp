#include "ui/shell/AutoSaveTicker.h"

#include "core/document/ContactDocument.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/CommandHost.h"
#include "ui/common/ShellEvents.h"

#include <QApplication>
#include <QWidget>
#include <QWindowStateChangeEvent>

AutoSaveTicker::AutoSaveTicker(CommandHost& host, Save save, QObject* parent)
    : QObject(parent), m_host(host), m_save(std::move(save)) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &AutoSaveTicker::tick);
    connect(&host.events(), &ShellEvents::firstShown, &m_timer, qOverload<>(&QTimer::start));
    host.window()->installEventFilter(this);
}

void AutoSaveTicker::setClock(AutoSaveClock::Clock clock) {
    m_clock = AutoSaveClock(std::move(clock));
}

void AutoSaveTicker::tick() {
    const SettingsStore& settings = m_host.settings();
    run(settings.enableAutoSave, settings.autoSaveMinutes);
}

// An interval of no minutes is due at once; every other rule of the timed save holds.
void AutoSaveTicker::saveNow() {
    run(true, 0);
}

// The save waits until the window has gone down, so a failure's message comes after it.
bool AutoSaveTicker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && watched == m_host.window() &&
        m_host.settings().saveFileOnMinimize) {
        const auto* change = static_cast<const QWindowStateChangeEvent*>(event);
        if (m_host.window()->isMinimized() && !(change->oldState() & Qt::WindowMinimized))
            QMetaObject::invokeMethod(this, &AutoSaveTicker::saveNow, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void AutoSaveTicker::run(bool enabled, int minutes) {
    if (QApplication::activeModalWidget())
        return; // the user is answering something; the file must not change under the question
    const ContactDocument& document = m_host.document();
    const AutoSaveClock::Step step =
        m_clock.tick({enabled, minutes, document.isModified(), m_saving, document.fileName()});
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
