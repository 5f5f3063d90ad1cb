#include "core/storage/AutoSaveClock.h"

#include <chrono>

qint64 AutoSaveClock::runningSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

AutoSaveClock::AutoSaveClock(Clock clock) : clock_(std::move(clock)), lastSave_(clock_()) {}

AutoSaveClock::Step AutoSaveClock::tick(const Conditions& now) const {
    if (!now.enabled || !now.modified || now.saving || isUntitled(now.fileName))
        return {};
    const qint64 interval = qint64(now.minutes) * 60;
    const qint64 elapsed = clock_() - lastSave_;
    if (elapsed >= interval)
        return {Action::Save, 0, savingText()};
    const int left = static_cast<int>(interval - elapsed);
    if (left <= 60)
        return {Action::ShowCountDown, left, countDownText(left)};
    return {};
}

bool AutoSaveClock::isUntitled(const QString& fileName) {
    return fileName.compare(untitledFileName(), Qt::CaseInsensitive) == 0;
}

QString AutoSaveClock::countDownText(int secondsLeft) {
    return QStringLiteral(" Autosaving in %1 seconds").arg(secondsLeft);
}
