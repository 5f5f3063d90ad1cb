/*
 * Checks that the settings survive a trip through the INI file, and what happens when that file is
 * missing, damaged or cannot be written. Tests that touch files begin with a TestHome, under which
 * the settings and autostart paths then lie, and either write raw text and read a store from it or
 * write a store and look at the file through QSettings. SettingsLog catches the warnings that name
 * a dropped value. The closing tests cover the quoting of the autostart command and the list of
 * recent files.
 */
#include "TestSupport.h"

#include "core/settings/AutostartEntry.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

void writeText(const QString& path, const QByteArray& text) {
    // The settings folder does not exist in a new TestHome, so it is made first. Where a test has
    // put a file in the folder's place, this would fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// QSettings keeps keys without a group under General in an INI file. The file is replaced as a
// whole, so one test can call this several times without old lines mixing in.
void writeSettingsText(const QByteArray& lines) {
    writeText(SettingsFile::path(), "[General]\n" + lines);
}

// Recent files that do not exist are dropped on reading, so a test that expects an entry back
// needs a real file behind it.
QString makeFile(const TestHome& home, const QString& name) {
    const QString path = home.path(name);
    writeText(path, "x");
    return path;
}

// The result of read() is not looked at, so tests that care about a failed read call it
// themselves.
SettingsStore readStore() {
    SettingsStore store;
    store.read();
    return store;
}

// Every value away from its default ("WantSplashGraphic" is never stored).
SettingsStore changedStore(const TestHome& home) {
    SettingsStore s;
    s.runAtStartUp = true;
    s.onlyAllowOneInstance = false;
    s.warnIfDeleting = false;
    s.showAppTipsOnStartup = false;
    s.useCustomCurrencySymbol = false;
    // The comma matters: unquoted in an INI file it would split the value into a list, which is
    // read as damaged.
    s.defCurrencySymbol = QStringLiteral("GBP, pounds");
    s.autoSortTree = false;
    s.sortByCharacterCodes = true;
    s.canAllowDupTreeNames = true;
    s.autoScrollNavigatorOnDrag = false;
    s.makeBakFile = false;
    s.openLastFile = false;
    s.saveFileOnExit = true;
    s.saveFileOnMinimize = true;
    s.enableAutoSave = true;
    // The highest number accepted, as 1000 is taken as damaged. The snap threshold of 100 and the
    // date style of 11 below are upper ends in the same way.
    s.autoSaveMinutes = 999;
    s.hidePathExtension = false;
    s.minimizeToTray = true;
    s.snapToDesk = false;
    s.snapThreshold = 100;
    s.dateTimeStyle = 11;
    s.keepInsideDesktop = true;
    s.allowFullResizing = true;
    s.showHints = false;
    s.launchInNewBrowserWindow = true;
    s.showMainToolbar = false;
    s.showNavigatorToolbar = false;
    s.showContactListToolbar = false;
    s.showSearchBar = false;
    s.searchAllFolders = false;
    s.themeName = QStringLiteral("Blue Sky");
    s.lastOpenFileName = home.path(QStringLiteral("my contacts.qrv"));
    // The capacity goes first, as adding files keeps the list within it.
    s.recentFiles.setCapacity(7);
    s.recentFiles.add(makeFile(home, QStringLiteral("b.qrv")));
    // Added last, so it comes first in the list. The comma in its name has to survive the file as
    // well.
    s.recentFiles.add(makeFile(home, QStringLiteral("a,1.qrv")));
    // mainWindowMaximized is left off in this store, because the bounds of a maximized window are
    // not written and would not come back.
    s.mainWindowLeft = 11;
    s.mainWindowTop = 12;
    s.mainWindowWidth = 813;
    s.mainWindowHeight = 614;
    s.viewButtonTag = SettingsStore::kVerticalView;
    for (int view = 0; view < 2; ++view) {
        // Each number differs within a view and between the two views, 1001 to 1008 and 2001 to
        // 2008, so two keys mixed up would show.
        const int base = 1000 * (view + 1);
        s.views[view] = {base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8};
    }
    // The positions run from 8 down to 0, each used once, since two columns at the same place are
    // refused on reading. Widths differ and every second column is hidden.
    for (int n = 0; n < SettingsStore::kContactListColumnCount; ++n)
        s.contactListColumns[n] = {50 + n, 8 - n, n % 2 == 0};
    s.contactListSortColumn = 4;
    s.contactListSortDirection = 1;
    return s;
}

// Collects the warnings of the "quorvin.settings" category while it lives.
class SettingsLog {
public:
    // Installing the handler returns the one before, which is kept for the destructor. The list is
    // shared and emptied here, so one log at a time is the rule.
    SettingsLog() : m_previous(qInstallMessageHandler(&collect)) { lines().clear(); }
    // Without this, messages after the test would still go to collect().
    ~SettingsLog() { qInstallMessageHandler(m_previous); }
    QString text() const { return lines().join(u'\n'); }

private:
    // Static because Qt takes a plain function as its handler, which has no object to store the
    // lines in.
    static QStringList& lines() {
        static QStringList collected;
        return collected;
    }
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Messages of other kinds or categories are swallowed while the log lives, since nothing
        // is passed on to the former handler.
        if (type == QtWarningMsg && qstrcmp(context.category, "quorvin.settings") == 0)
            lines() << message;
    }
    QtMessageHandler m_previous;
};

} // namespace

// Failure messages show the values a reader recognises rather than the object's bytes.
void PrintTo(const SettingsStore& s, std::ostream* os) {
    *os << "{AutoSaveMinutes " << s.autoSaveMinutes << ", SnapThreshold " << s.snapThreshold << ", Def_CurrencySymbol "
        << s.defCurrencySymbol.toStdString() << ", ViewButton.tag " << s.viewButtonTag << ", sort "
        << s.contactListSortColumn << "/" << s.contactListSortDirection << ", MRU " << s.recentFiles.count() << "/"
        << s.recentFiles.capacity() << ", error \"" << s.errorString().toStdString() << "\"}";
}

TEST(SettingsStore, MissingFileGivesEveryDefault) {
    TestHome home;
    SettingsStore store;
    // A value set beforehand shows that read() goes back to the defaults and does not merely leave
    // out what the file lacks.
    store.autoSaveMinutes = 77;
    ASSERT_TRUE(store.read());
    EXPECT_EQ(store, SettingsStore());
    EXPECT_FALSE(QFileInfo::exists(SettingsFile::path())) << "reading never creates the file";

    EXPECT_EQ(store.autoSaveMinutes, 5);
    EXPECT_TRUE(store.makeBakFile) << "a new user's saves keep backups";
    EXPECT_EQ(store.snapThreshold, 8);
    EXPECT_EQ(store.defCurrencySymbol, QStringLiteral("EURO"));
    EXPECT_EQ(store.themeName, QStringLiteral("Default"));
    EXPECT_EQ(store.lastOpenFileName, QStringLiteral("untitled.qrv"));
    EXPECT_EQ(store.viewButtonTag, SettingsStore::kHorizontalView);
    EXPECT_EQ(store.recentFiles.capacity(), 20);
    EXPECT_TRUE(store.recentFiles.isEmpty());
    EXPECT_EQ(store.views[SettingsStore::kHorizontalView],
              (SettingsStore::ViewGeometry{632, 414, 198, 100, 192, 176, 105, 148}));
    // The two views differ by default in the first two numbers alone.
    EXPECT_EQ(store.views[SettingsStore::kVerticalView],
              (SettingsStore::ViewGeometry{350, 450, 198, 100, 192, 176, 105, 148}));
    EXPECT_EQ(store.contactListColumns[4], (SettingsStore::ContactListColumn{105, 4, true}));
    EXPECT_EQ(store.contactListSortColumn, SettingsStore::kNoSortColumn);
    EXPECT_EQ(store.dateTimeStyle, 5);
    EXPECT_FALSE(store.launchInNewBrowserWindow);
    EXPECT_TRUE(store.showMainToolbar && store.showNavigatorToolbar && store.showContactListToolbar &&
                store.showSearchBar);
    EXPECT_TRUE(store.searchAllFolders) << "a search finds a contact in whatever folder it is";
    // This goes with the default resizing setting. The round trip test, whose store has
    // allowFullResizing on, expects 0 by 0 instead.
    EXPECT_EQ(store.mainWindowMinimumSize(), QSize(150, 150));
}

TEST(SettingsStore, WritesTheStoredNamesAtTopLevel) {
    TestHome home;
    SettingsStore store;
    // One recent file makes exactly one entry key, MRU0, appear beside the count and the capacity.
    store.recentFiles.add(makeFile(home, QStringLiteral("a.qrv")));
    ASSERT_TRUE(store.write()) << qPrintable(store.errorString());
    EXPECT_EQ(SettingsFile::path(), home.path(QStringLiteral("config/Quorvin/Quorvin 1.70.ini")));

    // These are the names as stored, which differ in places from the members, such as showhints. A
    // new stored setting has to be added here, or the comparison of keys fails.
    QStringList expected = {QStringLiteral("RunAtStartUp"),
                            QStringLiteral("OnlyAllowOneInstance"),
                            QStringLiteral("WarnIfDeleting"),
                            QStringLiteral("ShowAppTipsOnStartup"),
                            QStringLiteral("UseCustomCurrencySymbol"),
                            QStringLiteral("Def_CurrencySymbol"),
                            QStringLiteral("AutoSortTree"),
                            QStringLiteral("SortByCharacterCodes"),
                            QStringLiteral("CanAllowDupTreeNames"),
                            QStringLiteral("AutoScrollNavigatorOnDrag"),
                            QStringLiteral("MakeBakFile"),
                            QStringLiteral("OpenLastFile"),
                            QStringLiteral("SaveFileOnExit"),
                            QStringLiteral("SaveFileOnMinimize"),
                            QStringLiteral("EnableAutoSave"),
                            QStringLiteral("AutoSaveMinutes"),
                            QStringLiteral("MinimizeToTray"),
                            QStringLiteral("SnapToDesk"),
                            QStringLiteral("SnapThreshold"),
                            QStringLiteral("UpcomingDays"),
                            QStringLiteral("UpcomingNotifications"),
                            QStringLiteral("UpcomingNotifiedOn"),
                            QStringLiteral("SyncServer"),
                            QStringLiteral("SyncUser"),
                            QStringLiteral("SyncMinutes"),
                            QStringLiteral("DateTimeStyle"),
                            QStringLiteral("KeepInsideDesktop"),
                            QStringLiteral("AllowFullResizing"),
                            QStringLiteral("HidePathExtension"),
                            QStringLiteral("showhints"),
                            QStringLiteral("LaunchInNewBrowserWindow"),
                            QStringLiteral("ShowMainToolbar"),
                            QStringLiteral("ShowNavigatorToolbar"),
                            QStringLiteral("ShowContactsDataListToolbar"),
                            QStringLiteral("ShowContactsSearchBar"),
                            QStringLiteral("SearchAllFolders"),
                            QStringLiteral("ThemeName"),
                            QStringLiteral("LastOpenFileName"),
                            QStringLiteral("MRU.MaxItems"),
                            QStringLiteral("MRU.Count"),
                            QStringLiteral("MRU0"),
                            QStringLiteral("MainWindow.Maximized"),
                            QStringLiteral("MainWindow.Top"),
                            QStringLiteral("MainWindow.Left"),
                            QStringLiteral("MainWindow.Width"),
                            QStringLiteral("MainWindow.Height"),
                            QStringLiteral("ViewButton.tag"),
                            QStringLiteral("LastHClientWidth"),
                            QStringLiteral("LastHClientHeight"),
                            QStringLiteral("LastVClientWidth"),
                            QStringLiteral("LastVClientHeight"),
                            QStringLiteral("LastHX"),
                            QStringLiteral("LastHY"),
                            QStringLiteral("LastVX"),
                            QStringLiteral("LastVY"),
                            QStringLiteral("LastVstPositionW"),
                            QStringLiteral("LastVstPositionH"),
                            QStringLiteral("LastSplitter4PositionW"),
                            QStringLiteral("LastSplitter4PositionH"),
                            QStringLiteral("LastSplitter5PositionW"),
                            QStringLiteral("LastSplitter5PositionH"),
                            QStringLiteral("LastSplitter1PositionW"),
                            QStringLiteral("LastSplitter1PositionH"),
                            QStringLiteral("vdt.Header.SortColumn"),
                            QStringLiteral("vdt.Header.SortDirection")};
    // Nine columns with three keys each add 27 names.
    for (int n = 0; n < 9; ++n)
        for (const char* prefix : {"vdt.ListViewColWid.", "vdt.ListViewColPos.", "vdt.ListViewColVis."})
            expected << QString::fromLatin1(prefix) + QString::number(n);
    // Both lists are sorted, so the test depends on the names and not on the order in which they
    // are listed.
    expected.sort();

    // Read through QSettings directly, so that a key is seen as it lies in the file and not as the
    // store takes it.
    QSettings raw(SettingsFile::path(), QSettings::IniFormat);
    QStringList keys = raw.allKeys();
    keys.sort();
    EXPECT_EQ(keys, expected) << "no sub-key groups, no \"WantSplashGraphic\"";
    EXPECT_EQ(raw.value(QStringLiteral("WarnIfDeleting")).toString(), QStringLiteral("1")) << "booleans are 0 or 1";
    // The number for no sort column is stored as a value like any other instead of leaving the key
    // out.
    EXPECT_EQ(raw.value(QStringLiteral("vdt.Header.SortColumn")).toString(), QStringLiteral("-1"));
}

TEST(SettingsStore, RoundTripsEveryStoredValue) {
    TestHome home;
    SettingsStore written = changedStore(home);
    // The path is wanted because this store has runAtStartUp on. The store read back gets the same
    // one, so the comparison cannot fail on it.
    written.setProgramPath(QStringLiteral("/usr/bin/quorvin"));
    ASSERT_TRUE(written.write());
    // Started after the writing, so it holds just what reading has to say.
    const SettingsLog log;
    SettingsStore read = readStore();
    read.setProgramPath(QStringLiteral("/usr/bin/quorvin"));
    EXPECT_EQ(read, written);
    EXPECT_EQ(log.text(), QString()) << "good values are read without a word";
    EXPECT_EQ(read.recentFiles.files().first(), home.path(QStringLiteral("a,1.qrv")));
    EXPECT_EQ(read.mainWindowMinimumSize(), QSize(0, 0));
}

TEST(SettingsStore, KeepsOtherWindowsGroupsAndTheSplashValue) {
    TestHome home;
    // The second group belongs to another window, and the store must leave it in place when it
    // writes.
    writeText(SettingsFile::path(), "[General]\nWantSplashGraphic=0\n[ABImageViewer]\nTop=33\n");
    SettingsStore store = readStore();
    EXPECT_FALSE(store.wantSplashGraphic);
    // The changed value is dropped on writing but the line already in the file stays, so a later
    // read still gives 0.
    store.wantSplashGraphic = true;
    ASSERT_TRUE(store.write());
    EXPECT_FALSE(readStore().wantSplashGraphic) << "never written";
    QSettings raw(SettingsFile::path(), QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("ABImageViewer/Top")).toInt(), 33);
}

// The start reads a single value before any store exists: what the file says, else the default.
struct StoredFlagCase {
    const char* fileText; // nullptr: no settings file
    // A pointer to member picks the flag, so one test body serves any of the store's booleans.
    bool SettingsStore::*member;
    bool expected;
};
// A null text is caught here, since a stream must not be given a null char pointer.
void PrintTo(const StoredFlagCase& value, std::ostream* os) {
    *os << (value.fileText ? value.fileText : "(no file)");
}

class SettingsStoreStoredFlag : public testing::TestWithParam<StoredFlagCase> {};

// Three ways lead to the default: no file, a file without the key, and a value that is no boolean,
// such as maybe.
TEST_P(SettingsStoreStoredFlag, IsTheFileValueOrTheDefault) {
    TestHome home;
    if (GetParam().fileText)
        writeSettingsText(GetParam().fileText);
    EXPECT_EQ(SettingsStore::storedFlag(GetParam().member), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsStoreStoredFlag,
    testing::Values(StoredFlagCase{nullptr, &SettingsStore::onlyAllowOneInstance, true},
                    StoredFlagCase{"AutoSaveMinutes=9\n", &SettingsStore::onlyAllowOneInstance, true},
                    StoredFlagCase{"OnlyAllowOneInstance=0\n", &SettingsStore::onlyAllowOneInstance, false},
                    StoredFlagCase{"OnlyAllowOneInstance=1\n", &SettingsStore::onlyAllowOneInstance, true},
                    StoredFlagCase{"OnlyAllowOneInstance=maybe\n", &SettingsStore::onlyAllowOneInstance, true},
                    StoredFlagCase{nullptr, &SettingsStore::wantSplashGraphic, true},
                    StoredFlagCase{"WantSplashGraphic=0\n", &SettingsStore::wantSplashGraphic, false},
                    StoredFlagCase{"OnlyAllowOneInstance=false\n", &SettingsStore::onlyAllowOneInstance, false}));

// Booleans written by hand or by other programs: the words for true and false in any letter case
// count as much as the numbers, without a word in the log.
class SettingsStoreBooleanWords : public testing::TestWithParam<StoredFlagCase> {};

TEST_P(SettingsStoreBooleanWords, AreReadAsTheNumbersAre) {
    TestHome home;
    writeSettingsText(GetParam().fileText);
    // Created before the store is read, or the warnings looked for below would be missed.
    const SettingsLog log;
    const SettingsStore store = readStore();
    EXPECT_EQ(store.*GetParam().member, GetParam().expected);
    EXPECT_TRUE(log.text().isEmpty()) << qPrintable(log.text());
}

// Any letter case is accepted, as oFF shows, and a number other than 1 counts as true, as with 2.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsStoreBooleanWords,
    testing::Values(StoredFlagCase{"MakeBakFile=true\n", &SettingsStore::makeBakFile, true},
                    StoredFlagCase{"MakeBakFile=TRUE\n", &SettingsStore::makeBakFile, true},
                    StoredFlagCase{"MakeBakFile=Yes\n", &SettingsStore::makeBakFile, true},
                    StoredFlagCase{"MakeBakFile=on\n", &SettingsStore::makeBakFile, true},
                    StoredFlagCase{"MakeBakFile=1\n", &SettingsStore::makeBakFile, true},
                    StoredFlagCase{"MakeBakFile=2\n", &SettingsStore::makeBakFile, true},
                    StoredFlagCase{"WarnIfDeleting=false\n", &SettingsStore::warnIfDeleting, false},
                    StoredFlagCase{"WarnIfDeleting=False\n", &SettingsStore::warnIfDeleting, false},
                    StoredFlagCase{"WarnIfDeleting=NO\n", &SettingsStore::warnIfDeleting, false},
                    StoredFlagCase{"WarnIfDeleting=oFF\n", &SettingsStore::warnIfDeleting, false},
                    StoredFlagCase{"WarnIfDeleting=0\n", &SettingsStore::warnIfDeleting, false}));

// Joins the two ways into the file, as the flag has to be found under the key and in the form that
// write() uses.
TEST(SettingsStore, StoredFlagReadsWhatWriteLeft) {
    TestHome home;
    SettingsStore store;
    store.onlyAllowOneInstance = false;
    ASSERT_TRUE(store.write());
    EXPECT_FALSE(SettingsStore::storedFlag(&SettingsStore::onlyAllowOneInstance));
}

TEST(SettingsStore, MaximizedWindowLeavesTheFormerBoundsAlone) {
    TestHome home;
    SettingsStore store;
    store.mainWindowTop = 40;
    ASSERT_TRUE(store.write());
    // The second write happens with a top of 0 while maximized. The file takes the new flag but
    // keeps 40, so the place of the window before it was maximized is not lost.
    store.mainWindowMaximized = true;
    store.mainWindowTop = 0;
    ASSERT_TRUE(store.write());
    const SettingsStore read = readStore();
    EXPECT_TRUE(read.mainWindowMaximized);
    EXPECT_EQ(read.mainWindowTop, 40);
}

// One damaged value: it falls back to its default, so the whole store reads as the defaults, and the
// settings log names the value so that a bug report can tell what was dropped.
struct DamagedValue {
    // One or more whole lines of the file. A fault may need two, as with two columns in one place.
    const char* text;
    // Looked for as part of the log text, so a shorter name such as vdt.ListViewColPos covers the
    // key of any column.
    const char* loggedName;
};
void PrintTo(const DamagedValue& value, std::ostream* os) {
    *os << value.text;
}

class SettingsStoreDamagedValue : public testing::TestWithParam<DamagedValue> {};

// A value that was kept despite the damage would make the store differ from a new one, so one
// comparison covers every setting.
TEST_P(SettingsStoreDamagedValue, IsTakenAsItsDefault) {
    TestHome home;
    writeSettingsText(GetParam().text);
    SettingsStore store;
    const SettingsLog log;
    store.read();
    EXPECT_EQ(store, SettingsStore());
    EXPECT_TRUE(log.text().contains(QLatin1String(GetParam().loggedName))) << log.text().toStdString();
}

// A number has to be a number to its end, so 12abc is not read as 12. The cases just outside a
// range mark its edges: 0 and 1000 minutes, a threshold of 101, a date style of 12. One bad column
// position puts the whole order back to the default, as positions make sense just as a set. The
// recent file named beside a damaged count is dropped too, and an unquoted comma makes the
// currency a list instead of a text.
INSTANTIATE_TEST_SUITE_P(Values, SettingsStoreDamagedValue,
                         testing::Values(DamagedValue{"AutoSaveMinutes=abc\n", "AutoSaveMinutes"},
                                         DamagedValue{"AutoSaveMinutes=12abc\n", "AutoSaveMinutes"},
                                         DamagedValue{"AutoSaveMinutes=0\n", "AutoSaveMinutes"},
                                         DamagedValue{"AutoSaveMinutes=1000\n", "AutoSaveMinutes"},
                                         DamagedValue{"SnapThreshold=\n", "SnapThreshold"},
                                         DamagedValue{"SnapThreshold=101\n", "SnapThreshold"},
                                         DamagedValue{"DateTimeStyle=12\n", "DateTimeStyle"},
                                         DamagedValue{"WarnIfDeleting=maybe\n", "WarnIfDeleting"},
                                         DamagedValue{"MakeBakFile=truly\n", "MakeBakFile"},
                                         DamagedValue{"Def_CurrencySymbol=a, b\n", "Def_CurrencySymbol"},
                                         DamagedValue{"ViewButton.tag=7\n", "ViewButton.tag"},
                                         DamagedValue{"LastHClientWidth=wide\n", "LastHClientWidth"},
                                         DamagedValue{"vdt.Header.SortColumn=42\n", "vdt.Header.SortColumn"},
                                         DamagedValue{"vdt.Header.SortDirection=-5\n", "vdt.Header.SortDirection"},
                                         DamagedValue{"vdt.ListViewColPos.3=99\n", "vdt.ListViewColPos"},
                                         DamagedValue{"vdt.ListViewColPos.0=1\nvdt.ListViewColPos.1=1\n",
                                                      "vdt.ListViewColPos"},
                                         DamagedValue{"MRU.Count=many\nMRU0=/etc/hostname\n", "MRU.Count"},
                                         DamagedValue{"MRU.Count=2\nMRU0=@Variant(\\0\\0\\0\\x7f)\n", "MRU0"}));

TEST(SettingsStore, DamagedFileIsReportedAndReadAsFarAsPossible) {
    TestHome home;
    // The length is given because the text ends in three zero bytes, where a plain C string would
    // stop. It comes to 10 + 18 + 13 + 4 + 3 = 48 and has to be counted again if the text changes.
    writeText(SettingsFile::path(),
              QByteArray("[General]\nAutoSaveMinutes=9\n\x01\x02garbage=\xff\xfe\n[[[\n\0\0\0", 48));
    SettingsStore store;
    // A false result does not mean an empty store: the 9 minutes before the damage are kept, and
    // the threshold, which the file lacks, has its default.
    EXPECT_FALSE(store.read());
    EXPECT_TRUE(store.errorString().contains(SettingsFile::path()));
    EXPECT_EQ(store.autoSaveMinutes, 9);
    EXPECT_EQ(store.snapThreshold, 8);
}

TEST(SettingsStore, RecentFilesDropMissingFilesAndKeepTheirOrder) {
    TestHome home;
    const QString a = makeFile(home, QStringLiteral("a.qrv"));
    const QString c = makeFile(home, QStringLiteral("c.qrv"));
    // The middle entry names a file that was not made. It drops out and the other two close up in
    // their order.
    writeSettingsText(QStringLiteral("MRU.Count=3\nMRU0=%1\nMRU1=%2\nMRU2=%3\n")
                          .arg(a, home.path(QStringLiteral("gone.qrv")), c)
                          .toUtf8());
    EXPECT_EQ(readStore().recentFiles.files(), (QStringList{a, c}));
}

TEST(SettingsStore, RecentFilesReadUpToTheCapacityAndCount) {
    TestHome home;
    const QString a = makeFile(home, QStringLiteral("a.qrv"));
    const QString b = makeFile(home, QStringLiteral("b.qrv"));
    const QString c = makeFile(home, QStringLiteral("c.qrv"));
    // The numbers leave a gap from 2 to 6, which reading has to step over to reach the third file.
    const QByteArray entries = QStringLiteral("MRU0=%1\nMRU1=%2\nMRU7=%3\n").arg(a, b, c).toUtf8();

    // The count would allow all three files, but the capacity of 2 ends the list after b.
    writeSettingsText("MRU.MaxItems=2\nMRU.Count=8\n" + entries);
    EXPECT_EQ(readStore().recentFiles.files(), (QStringList{a, b}));

    // Without MRU.MaxItems the capacity is the default of 20, which still reaches entry 7.
    writeSettingsText("MRU.Count=2000000000\n" + entries);
    EXPECT_EQ(readStore().recentFiles.files(), (QStringList{a, b, c})) << "a huge count reads what is there";

    // Here the count is the limit, and entries beyond it are ignored though their files exist.
    writeSettingsText("MRU.Count=1\n" + entries);
    EXPECT_EQ(readStore().recentFiles.files(), (QStringList{a}));

    // A negative capacity is read as 0, which leaves no room for either file.
    writeSettingsText("MRU.MaxItems=-4\nMRU.Count=2\n" + entries);
    const SettingsStore store = readStore();
    EXPECT_EQ(store.recentFiles.capacity(), 0);
    EXPECT_TRUE(store.recentFiles.isEmpty());
}

TEST(SettingsStore, WritingFewerRecentFilesRemovesTheOldEntries) {
    TestHome home;
    writeSettingsText("MRU.Count=5\nMRU3=/x\nMRU4=/y\n");
    // This store has not read the file, so write() itself has to clear the entries left by the
    // longer list.
    SettingsStore store;
    store.recentFiles.add(makeFile(home, QStringLiteral("a.qrv")));
    ASSERT_TRUE(store.write());
    QSettings raw(SettingsFile::path(), QSettings::IniFormat);
    EXPECT_FALSE(raw.contains(QStringLiteral("MRU3")));
    EXPECT_FALSE(raw.contains(QStringLiteral("MRU4")));
    EXPECT_EQ(raw.value(QStringLiteral("MRU.Count")).toInt(), 1);
}

TEST(SettingsStore, RunAtStartUpWritesAndRemovesTheAutostartEntry) {
    TestHome home;
    EXPECT_EQ(AutostartEntry::path(), home.path(QStringLiteral("config/autostart/quorvin.desktop")));
    SettingsStore store;
    // The folder has a blank in its name, so the Exec line must quote the path to keep it one
    // argument.
    store.setProgramPath(QStringLiteral("/opt/my apps/quorvin"));
    store.runAtStartUp = true;
    ASSERT_TRUE(store.write());
    QFile entry(AutostartEntry::path());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/my apps/quorvin\"\n")) << text.constData();
    // The file is closed before the second write is asked to remove it.
    entry.close();

    // The flag acts when the settings are written: switched on it creates the entry, switched off
    // it deletes it.
    store.runAtStartUp = false;
    ASSERT_TRUE(store.write());
    EXPECT_FALSE(AutostartEntry::exists());
}

TEST(SettingsStore, RefusedAutostartEntryDoesNotStopTheSettings) {
    TestHome home;
    // With a file where the autostart folder belongs, the entry cannot be created. The settings
    // have a folder of their own and are saved with success all the same.
    writeText(home.path(QStringLiteral("config/autostart")), "a file where the folder should be");
    SettingsStore store;
    store.runAtStartUp = true;
    store.autoSaveMinutes = 9;
    EXPECT_TRUE(store.write());
    EXPECT_EQ(readStore().autoSaveMinutes, 9);
}

TEST(SettingsStore, UnwritableSettingsFileIsReported) {
    TestHome home;
    // The same trick on the settings' own folder. Here write() fails, and the error text names the
    // path so that the user can find the place.
    writeText(home.path(QStringLiteral("config/Quorvin")), "a file where the folder should be");
    SettingsStore store;
    EXPECT_FALSE(store.write());
    EXPECT_TRUE(store.errorString().contains(SettingsFile::path()));
}

// A program path and the full quoted text expected for it, without the Exec= in front.
struct ExecCase {
    const char* path;
    const char* exec;
};
void PrintTo(const ExecCase& c, std::ostream* os) {
    *os << '[' << c.path << ']';
}
class AutostartExecLine : public testing::TestWithParam<ExecCase> {};

TEST_P(AutostartExecLine, QuotesThePathAsOneArgument) {
    EXPECT_EQ(AutostartEntry::execLine(QString::fromUtf8(GetParam().path)), QString::fromUtf8(GetParam().exec));
}

// Two layers of escaping meet in these cases. Inside the quotes a dollar sign, a backtick, a
// double quote and a backslash each get a backslash, and then every backslash is doubled for the
// file. So a dollar sign has two in front of it and a single backslash becomes four. A percent
// sign is doubled, as it would otherwise start a field code, and a line feed is written as a
// backslash and n. Half of the backslashes seen here belong to C++.
INSTANTIATE_TEST_SUITE_P(Paths, AutostartExecLine,
                         testing::Values(ExecCase{"/usr/bin/quorvin", "\"/usr/bin/quorvin\""},
                                         ExecCase{"/a b/q; rm -rf ~", "\"/a b/q; rm -rf ~\""},
                                         ExecCase{"/a/$HOME`x`", "\"/a/\\\\$HOME\\\\`x\\\\`\""},
                                         ExecCase{"/a\"b\\c", "\"/a\\\\\"b\\\\\\\\c\""},
                                         ExecCase{"/a/%f", "\"/a/%%f\""}, ExecCase{"/a\nb", "\"/a\\nb\""}));

TEST(RecentFiles, AddMovesToTopWithoutDuplicatesWithinTheCapacity) {
    RecentFiles files;
    files.setCapacity(3);
    // The second a moves to the top instead of being added again, which leaves a, c, b.
    for (const char* name : {"/d/a.qrv", "/d/b.qrv", "/d/c.qrv", "/d/a.qrv"})
        files.add(QString::fromLatin1(name));
    EXPECT_EQ(files.files(),
              (QStringList{QStringLiteral("/d/a.qrv"), QStringLiteral("/d/c.qrv"), QStringLiteral("/d/b.qrv")}));
    // The list becomes e, a, c, and b is pushed out by the capacity of 3.
    files.add(QStringLiteral("/d/e.qrv"));
    EXPECT_EQ(files.files().last(), QStringLiteral("/d/c.qrv")) << "the oldest falls off";
    // The path is tidied before it is compared, so this is the c already listed. It moves to the
    // top and the count stays 3.
    files.add(QStringLiteral("/d/../d/c.qrv"));
    EXPECT_EQ(files.files().first(), QStringLiteral("/d/c.qrv")) << "names become full, clean paths";
    EXPECT_EQ(files.count(), 3);
    // A smaller capacity cuts the list at once and keeps the newest.
    files.setCapacity(1);
    EXPECT_EQ(files.files(), (QStringList{QStringLiteral("/d/c.qrv")}));
}

TEST(RecentFiles, CaptionsNumberThenLetterThenNothing) {
    RecentFiles files;
    // More than the default of 20, since the captions change their form at index 35.
    files.setCapacity(40);
    // Added from 39 down to 0, so that file 0 ends on top and each index equals the number in the
    // file name.
    for (int i = 39; i >= 0; --i)
        files.add(QStringLiteral("/home/me/file%1.v2.qrv").arg(i));
    EXPECT_EQ(files.caption(0, false), QStringLiteral("&1 /home/me/file0.v2.qrv"));
    // Indexes 0 to 8 get the digits 1 to 9, then 9 to 34 the letters A to Z, and from 35 on there
    // is no shortcut. With true the folder and the last extension are left off, so .v2 stays.
    EXPECT_EQ(files.caption(8, true), QStringLiteral("&9 file8.v2"));
    EXPECT_EQ(files.caption(9, true), QStringLiteral("&A file9.v2"));
    EXPECT_EQ(files.caption(34, true), QStringLiteral("&Z file34.v2"));
    EXPECT_EQ(files.caption(35, true), QStringLiteral("file35.v2"));
    // The last index is 39, and one past the end gives an empty caption.
    EXPECT_EQ(files.caption(40, true), QString());
}
