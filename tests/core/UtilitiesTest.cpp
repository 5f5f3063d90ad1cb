#include "TestSupport.h"

#include "core/util/ColourShift.h"
#include "core/util/FolderPath.h"
#include "core/util/MemoryFigures.h"
#include "core/util/ProgramLauncher.h"
#include "core/util/SizeText.h"
#include "core/util/WebAddress.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <limits>

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.input << '"';
}

class WebAddressNormalise : public testing::TestWithParam<TextCase> {};

TEST_P(WebAddressNormalise, givesAnAddressABrowserTakes) {
    const TextCase& c = GetParam();
    EXPECT_EQ(WebAddress::normalise(QString::fromUtf8(c.input)).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebAddressNormalise,
                         testing::Values(TextCase{"", ""}, TextCase{"   ", ""},
                                         TextCase{"example", "http://www.example.com"},
                                         // A bare word keeps its slash inside the added ".com".
                                         TextCase{"example/", "http://www.example/.com"},
                                         TextCase{"example.com/", "http://example.com"},
                                         TextCase{"HTTP://Example.com", "http://Example.com"},
                                         TextCase{"Http:example.com", "http://example.com"},
                                         TextCase{"http://www.example.com/path/", "http://www.example.com/path"},
                                         TextCase{"  www.example.com and more words ", "http://www.example.com"},
                                         TextCase{"https://secure.example.com/", "https://secure.example.com"},
                                         TextCase{"HTTPS://secure", "https://www.secure.com"}));

struct SizeCase {
    qint64 bytes;
    const char* text;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.bytes;
}

class SizeTextFromByteCount : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextFromByteCount, truncatesToTheLargestUnit) {
    EXPECT_EQ(SizeText::fromByteCount(GetParam().bytes).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, SizeTextFromByteCount,
                         testing::Values(SizeCase{0, "0 b"}, SizeCase{1023, "1023 b"}, SizeCase{1024, "1 kb"},
                                         SizeCase{1048575, "1023 kb"}, SizeCase{1048576, "1 MB"},
                                         SizeCase{1073741823, "1023 MB"}, SizeCase{1073741824, "1 GB"},
                                         // Sizes beyond 32 bits.
                                         SizeCase{qint64(5) << 40, "5120 GB"},
                                         SizeCase{std::numeric_limits<qint64>::max(), "8589934591 GB"},
                                         SizeCase{-1, ""}));

struct ColourCase {
    QRgb colour;
    int amount;
    QRgb shifted;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << std::hex << c.colour << " by " << std::dec << c.amount;
}

class ColourShiftShift : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourShiftShift, capsAt255AndWrapsBelowZero) {
    EXPECT_EQ(ColourShift::shift(GetParam().colour, GetParam().amount), GetParam().shifted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourShiftShift,
    testing::Values(ColourCase{qRgb(0x10, 0x20, 0x30), -9, qRgb(0x07, 0x17, 0x27)},
                    ColourCase{qRgb(0x05, 0x09, 0x10), -9, qRgb(0xFC, 0x00, 0x07)},
                    ColourCase{qRgb(0xF0, 0x10, 0xFF), 20, qRgb(0xFF, 0x24, 0xFF)},
                    ColourCase{qRgba(0x10, 0x20, 0x30, 0x80), 1, qRgba(0x11, 0x21, 0x31, 0x80)},
                    ColourCase{qRgb(0x10, 0x20, 0x30), std::numeric_limits<int>::max(), qRgb(0xFF, 0xFF, 0xFF)},
                    // The smallest int is a whole number of 256s: every part wraps back to itself.
                    ColourCase{qRgb(0x10, 0x20, 0x30), std::numeric_limits<int>::min(), qRgb(0x10, 0x20, 0x30)}));

class FolderPathTest : public testing::Test {
protected:
    QString at(const QString& relative) const { return home.path(relative); }
    TestHome home;
};

TEST_F(FolderPathTest, createMakesEveryMissingFolder) {
    const QString path = at(QStringLiteral("Data/Images/tmp"));
    EXPECT_FALSE(FolderPath::exists(at(QStringLiteral("Data"))));
    EXPECT_TRUE(FolderPath::create(path));
    EXPECT_TRUE(FolderPath::exists(at(QStringLiteral("Data/Images"))));
    EXPECT_TRUE(FolderPath::exists(path));
    EXPECT_TRUE(FolderPath::create(path)); // already there
}

TEST_F(FolderPathTest, createTakesATrailingSeparatorAndAnEmptyPath) {
    EXPECT_TRUE(FolderPath::create(at(QStringLiteral("Data/Contacts/"))));
    EXPECT_TRUE(FolderPath::exists(at(QStringLiteral("Data/Contacts"))));
    EXPECT_TRUE(FolderPath::create(QString()));
    EXPECT_TRUE(FolderPath::create(QStringLiteral("/")));
}

TEST_F(FolderPathTest, aFileInTheWayIsNoFolder) {
    QFile file(at(QStringLiteral("Data")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(FolderPath::exists(file.fileName()));
    EXPECT_FALSE(FolderPath::create(at(QStringLiteral("Data/Contacts"))));
    EXPECT_FALSE(FolderPath::exists(QString()));
}

struct FigureCase {
    const char* key;
    qint64 bytes;
};

void PrintTo(const FigureCase& c, std::ostream* os) {
    *os << c.key;
}

class MemoryFiguresKernelFigure : public testing::TestWithParam<FigureCase> {};

TEST_P(MemoryFiguresKernelFigure, readsKilobytesAsBytes) {
    const QByteArray meminfo = "MemTotal:       16318480 kB\n"
                               "MemFree:          302112 kB\n"
                               "MemAvailable:  8000000000 kB\n"
                               "HugePages_Total:       2\n"
                               "Broken:        lots kB\n"
                               "Huge:   9223372036854775807 kB\n";
    EXPECT_EQ(MemoryFigures::kernelFigure(meminfo, GetParam().key), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoryFiguresKernelFigure,
                         testing::Values(FigureCase{"MemTotal", 16318480LL * 1024},
                                         FigureCase{"MemFree", 302112LL * 1024},
                                         // Beyond 32 bits.
                                         FigureCase{"MemAvailable", 8000000000LL * 1024},
                                         FigureCase{"HugePages_Total", 2}, FigureCase{"Mem", -1},
                                         FigureCase{"Missing", -1}, FigureCase{"Broken", -1}, FigureCase{"Huge", -1}));

TEST(MemoryFigures, readsThisMachine) {
    const MemoryFigures figures = MemoryFigures::read();
    EXPECT_GT(figures.totalPhysical, 0);
    EXPECT_GE(figures.availablePhysical, 0);
    EXPECT_LE(figures.availablePhysical, figures.totalPhysical);
    EXPECT_GT(figures.availableVirtual, 0);
}

TEST(ProgramLauncher, startsTheProgramWithoutArgumentsOrShell) {
    TestHome home;
    // A blank in the path must not split it, and the program gets no arguments.
    const QString folder = home.path(QStringLiteral("my tools"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/report args.sh");
    const QString result = home.path(QStringLiteral("args.txt"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/../args.tmp\"\nmv \"$(dirname \"$0\")/../args.tmp\" "
                 "\"$(dirname \"$0\")/../args.txt\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(ProgramLauncher::run(program));
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(result) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile written(result);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().trimmed(), QByteArray("0"));
}

TEST(ProgramLauncher, aMissingProgramIsNotStarted) {
    EXPECT_FALSE(ProgramLauncher::run(QString()));
    EXPECT_FALSE(ProgramLauncher::run(QStringLiteral("/nonexistent/quorvin-tool")));
}

} // namespace
