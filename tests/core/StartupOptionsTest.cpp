/*
 * Runs a table of command lines through StartupOptions::parse. Each row holds the arguments
 * together with the splash flag and menu look they must give.
 */
#include "core/shell/StartupOptions.h"

#include <gtest/gtest.h>

struct OptionsCase {
    QStringList arguments;
    bool noSplash;
    MenuLook look;
};

class StartupOptionsParse : public testing::TestWithParam<OptionsCase> {};

TEST_P(StartupOptionsParse, SwitchesAreComparedAsTheyShould) {
    const OptionsCase& c = GetParam();
    const StartupOptions options = StartupOptions::parse(c.arguments);
    EXPECT_EQ(options.noSplash, c.noSplash);
    EXPECT_EQ(options.look, c.look);
}

// Case matters for one switch and not the other: -NOSPLASH leaves noSplash false, while
// -WIN98_Menus still selects Plain. With both -office_menus and -winxp_menus given, Office is
// expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupOptionsParse,
    testing::Values(
        OptionsCase{{}, false, MenuLook::Native}, OptionsCase{{QStringLiteral("-nosplash")}, true, MenuLook::Native},
        OptionsCase{{QStringLiteral("-NOSPLASH")}, false, MenuLook::Native},
        OptionsCase{{QStringLiteral("-WIN98_Menus")}, false, MenuLook::Plain},
        OptionsCase{{QStringLiteral("-office_menus"), QStringLiteral("-winxp_menus")}, false, MenuLook::Office},
        OptionsCase{{QStringLiteral("file.qrv"), QStringLiteral("-winxp_menus"), QStringLiteral("-nosplash")},
                    true,
                    MenuLook::Xp}));
