#include "TestSupport.h"

#include "core/settings/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

void writeText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(AppPaths, DataRootIsQuorvinHomeWhenSet) {
    TestHome home;
    EXPECT_EQ(AppPaths::dataRoot(), home.path(QStringLiteral("home")));
    EXPECT_EQ(AppPaths::path(QStringLiteral("Data\\Record Card Themes\\Default")),
              home.path(QStringLiteral("home/Data/Record Card Themes/Default")));
    EXPECT_EQ(AppPaths::contactsFolder(), home.path(QStringLiteral("home/Data/Contacts")));
    EXPECT_EQ(AppPaths::helpTopic(QStringLiteral("Using quorvin\\Settings.htm")),
              home.path(QStringLiteral("home/Help/Using quorvin/Settings.htm")));
    EXPECT_EQ(AppPaths::searchHistoryFile(), home.path(QStringLiteral("home/addressbook_search_history.db")));
}

TEST(AppPaths, DataRootIsTheProgramFolderOnlyWithADataFolderBesideIt) {
    TestHome home;
    ::unsetenv("QUORVIN_HOME");
    const QString program = home.path(QStringLiteral("portable"));
    QDir().mkpath(program);
    EXPECT_EQ(AppPaths::dataRootFor(program), home.path(QStringLiteral("data/Quorvin")));
    QDir().mkpath(program + QStringLiteral("/Data"));
    EXPECT_EQ(AppPaths::dataRootFor(program), program);
}

TEST(AppPaths, CreatesTheDataFolders) {
    TestHome home;
    ASSERT_TRUE(AppPaths::createDataFolders());
    EXPECT_TRUE(QFileInfo(home.path(QStringLiteral("home/Data/Contacts"))).isDir());
    EXPECT_TRUE(AppPaths::createDataFolders()) << "existing folders are fine";
}

TEST(AppPaths, ReadOnlyWhenTheRootCannotBeWritten) {
    TestHome home;
    EXPECT_FALSE(AppPaths::dataRootIsReadOnly());
    EXPECT_TRUE(QFileInfo(AppPaths::dataRoot()).isDir());
    EXPECT_TRUE(QDir(AppPaths::dataRoot()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no probe left";

    writeText(home.path(QStringLiteral("blocker")), "a file");
    ::setenv("QUORVIN_HOME", qPrintable(home.path(QStringLiteral("blocker/root"))), 1);
    EXPECT_TRUE(AppPaths::dataRootIsReadOnly());
}

TEST(AppPaths, SharedResourcesAreCopiedWhereMissingAndNeverOverwritten) {
    TestHome home;
    const QString shared = home.path(QStringLiteral("share"));
    writeText(shared + QStringLiteral("/Tips.txt"), "shipped tips");
    writeText(shared + QStringLiteral("/Quorvin.png"), "png");
    writeText(shared + QStringLiteral("/Data/Record Card Themes/Default/Home.htm"), "home page");
    writeText(shared + QStringLiteral("/Data/Record Card Themes/Default/Theme.def"), "def");
    writeText(shared + QStringLiteral("/Help/Using quorvin/Settings.htm"), "help");
    writeText(shared + QStringLiteral("/icons/quorvin.svg"), "not a data root entry");
    const QString root = AppPaths::dataRoot();
    writeText(root + QStringLiteral("/Tips.txt"), "my own tips");
    writeText(root + QStringLiteral("/Data/Record Card Themes/Default/Home.htm"), "my own page");

    ::setenv("QUORVIN_SHARE_DIR", qPrintable(shared), 1);
    EXPECT_EQ(AppPaths::sharedResourcesFolder(), shared);
    const AppPaths::InstallResult result = AppPaths::installSharedResources();
    ::unsetenv("QUORVIN_SHARE_DIR");

    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.copied, 3);
    EXPECT_EQ(readText(AppPaths::tipsFile()), "my own tips");
    EXPECT_EQ(readText(AppPaths::themesFolder() + QStringLiteral("/Default/Home.htm")), "my own page");
    EXPECT_EQ(readText(AppPaths::themesFolder() + QStringLiteral("/Default/Theme.def")), "def");
    EXPECT_EQ(readText(AppPaths::helpTopic(QStringLiteral("Using quorvin/Settings.htm"))), "help");
    EXPECT_EQ(readText(AppPaths::splashPicture()), "png");
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/icons")));

    EXPECT_EQ(AppPaths::installSharedResources(shared, root).copied, 0) << "a second start copies nothing";
}

TEST(AppPaths, CopiesOfReadOnlyResourcesAreWritable) {
    TestHome home;
    const QString shared = home.path(QStringLiteral("share"));
    writeText(shared + QStringLiteral("/DialingCodes.dob"), "codes");
    QFile::setPermissions(shared + QStringLiteral("/DialingCodes.dob"), QFile::ReadOwner | QFile::ReadOther);
    ASSERT_EQ(AppPaths::installSharedResources(shared, AppPaths::dataRoot()).copied, 1);
    EXPECT_TRUE(QFile::permissions(AppPaths::dialingCodesFile()) & QFile::WriteOwner);
}

TEST(AppPaths, MissingSharedFolderCopiesNothing) {
    TestHome home;
    ::setenv("QUORVIN_SHARE_DIR", qPrintable(home.path(QStringLiteral("nowhere"))), 1);
    EXPECT_EQ(AppPaths::sharedResourcesFolder(), QString());
    EXPECT_EQ(AppPaths::installSharedResources().copied, 0);
    ::unsetenv("QUORVIN_SHARE_DIR");
}
