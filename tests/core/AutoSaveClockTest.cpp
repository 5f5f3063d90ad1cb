#include "core/storage/AutoSaveClock.h"

#include <gtest/gtest.h>

namespace {

// An auto-save clock on a hand-driven clock, last saved at second 1000, on at 5 minutes for a named,
// modified file.
class AutoSaveClockTest : public testing::Test {
protected:
    AutoSaveClock::Step at(qint64 secondsAfterSave) {
        now = 1000 + secondsAfterSave;
        return clock.tick(conditions);
    }

    qint64 now = 1000;
    AutoSaveClock clock{[this] { return now; }};
    AutoSaveClock::Conditions conditions{true, 5, true, false, QStringLiteral("/home/u/friends.qrv")};
};

using Action = AutoSaveClock::Action;

} // namespace

TEST_F(AutoSaveClockTest, CountsDownFromSixtySecondsAndSavesAtTheInterval) {
    EXPECT_EQ(at(0).action, Action::Nothing);
    EXPECT_EQ(at(239).action, Action::Nothing);
    const AutoSaveClock::Step first = at(240);
    EXPECT_EQ(first.action, Action::ShowCountDown);
    EXPECT_EQ(first.message, QStringLiteral(" Autosaving in 60 seconds"));
    const AutoSaveClock::Step last = at(299);
    EXPECT_EQ(last.action, Action::ShowCountDown);
    EXPECT_EQ(last.message, QStringLiteral(" Autosaving in 1 seconds"));
    const AutoSaveClock::Step save = at(300);
    EXPECT_EQ(save.action, Action::Save);
    EXPECT_EQ(save.message, QStringLiteral(" Autosaving..."));
    EXPECT_EQ(at(301).action, Action::Save) << "a late tick still saves";

    clock.restart();
    EXPECT_EQ(clock.tick(conditions).action, Action::Nothing);
    now += 240;
    EXPECT_EQ(clock.tick(conditions).secondsLeft, 60);
}

TEST_F(AutoSaveClockTest, NeverSavesAnUnnamedFile) {
    for (const char* name : {"untitled.qrv", "Untitled.QRV"}) {
        conditions.fileName = QString::fromLatin1(name);
        EXPECT_EQ(at(240).action, Action::Nothing) << name;
        EXPECT_EQ(at(100000).action, Action::Nothing) << name;
    }
}

TEST_F(AutoSaveClockTest, WaitsUnlessOnModifiedAndNotSaving) {
    conditions.enabled = false;
    EXPECT_EQ(at(300).action, Action::Nothing);
    conditions.enabled = true;
    conditions.modified = false;
    EXPECT_EQ(at(300).action, Action::Nothing);
    conditions.modified = true;
    conditions.saving = true;
    EXPECT_EQ(at(300).action, Action::Nothing);
    conditions.saving = false;
    EXPECT_EQ(at(300).action, Action::Save);
}

TEST_F(AutoSaveClockTest, IntervalFollowsTheMinutesSetting) {
    conditions.minutes = 1;
    EXPECT_EQ(at(0).secondsLeft, 60) << "a one-minute interval counts down from the start";
    EXPECT_EQ(at(60).action, Action::Save);
}
