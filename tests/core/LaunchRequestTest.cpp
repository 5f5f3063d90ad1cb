#include "core/shell/LaunchRequest.h"
#include "core/shell/AboutTexts.h"
#include "core/shell/ProgramVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchRequest, TheFirstWordThatIsNoSwitchIsTheFile) {
    const LaunchRequest request =
        LaunchRequest::parse({QStringLiteral("-nosplash"), QStringLiteral("a b.qrv"), QStringLiteral("second.qrv")});
    EXPECT_EQ(request.file, QStringLiteral("a b.qrv"));
    EXPECT_FALSE(request.helpWanted);
    EXPECT_FALSE(request.versionWanted);
}

TEST(LaunchRequest, HelpAndVersionAreAsked) {
    EXPECT_TRUE(LaunchRequest::parse({QStringLiteral("--help")}).helpWanted);
    EXPECT_TRUE(LaunchRequest::parse({QStringLiteral("-h")}).helpWanted);
    EXPECT_TRUE(LaunchRequest::parse({QStringLiteral("--version")}).versionWanted);
    EXPECT_TRUE(LaunchRequest::parse({}).file.isEmpty());
}

TEST(LaunchRequest, VersionComesFromTheBuild) {
    EXPECT_EQ(ProgramVersion::number(), QStringLiteral("1.70"));
    EXPECT_EQ(LaunchRequest::versionText(), QStringLiteral("Quorvin 1.70\n"));
}

TEST(AboutTexts, MemoryRowsUseTheSizeFormatBeyond32Bits) {
    MemoryFigures figures;
    figures.totalPhysical = qint64(512) << 20;
    figures.availablePhysical = qint64(6) << 30;
    figures.availableVirtual = qint64(128) << 40;
    EXPECT_EQ(AboutTexts::totalMemory(figures), QStringLiteral("512 MB"));
    EXPECT_EQ(AboutTexts::availableMemory(figures), QStringLiteral("6 GB  ( Virt. RAM: 131072 GB)"));
}

} // namespace
