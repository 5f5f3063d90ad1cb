/*
 * Carries the settings between the members of `SettingsStore` and the settings file, for the most
 * part driven by tables. An entry of `kValues` ties a stored name to a member, a default and a
 * `Step`; the visitors `DefaultSetter`, `Reader` and `Writer` act on it, and `readStep` and
 * `writeStep` pick the entries of one step. Views, recent files and contact list columns have
 * functions of their own. `read` sets the defaults first and then replaces them step by step,
 * while `write` also brings the autostart entry in line with `runAtStartUp`.
 */
#include "core/settings/SettingsStore.h"

#include "core/contacts/ContactListColumns.h"
#include "core/log/LogCategories.h"
#include "core/settings/AutostartEntry.h"
#include "core/settings/SettingsFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <variant>

namespace {

using Store = SettingsStore;

// When a value is read and written: the steps of reading and writing the settings go by these.
enum class Step {
    View,     // read with the view geometry, written with the options
    Bounds,   // window bounds: written only while the window is not maximized
    Options,  // the dialog's booleans and numbers
    Document, // theme and last file, read after the recent files
    StartOnly // read, never written
};

// One stored setting. `T` is the type of the member and also decides how the value is read and
// written, because `std::visit` picks the visitor's overload by it.
template <typename T> struct Value {
    const char* name;
    T Store::*member;
    T defaultValue;
    Step step;
};
using AnyValue = std::variant<Value<bool>, Value<int>, Value<QString>>;

// The value table: name as stored, member (and so type), default.
const AnyValue kValues[] = {
    Value<bool>{"RunAtStartUp", &Store::runAtStartUp, false, Step::Options},
    Value<bool>{"OnlyAllowOneInstance", &Store::onlyAllowOneInstance, true, Step::Options},
    Value<bool>{"WarnIfDeleting", &Store::warnIfDeleting, true, Step::Options},
    Value<bool>{"ShowAppTipsOnStartup", &Store::showAppTipsOnStartup, true, Step::Options},
    Value<bool>{"UseCustomCurrencySymbol", &Store::useCustomCurrencySymbol, true, Step::Options},
    Value<QString>{"Def_CurrencySymbol", &Store::defCurrencySymbol, QStringLiteral("EURO"), Step::Options},
    Value<bool>{"AutoSortTree", &Store::autoSortTree, true, Step::Options},
    Value<bool>{"SortByCharacterCodes", &Store::sortByCharacterCodes, false, Step::Options},
    Value<bool>{"CanAllowDupTreeNames", &Store::canAllowDupTreeNames, false, Step::Options},
    Value<bool>{"AutoScrollNavigatorOnDrag", &Store::autoScrollNavigatorOnDrag, true, Step::Options},
    Value<bool>{"MakeBakFile", &Store::makeBakFile, true, Step::Options}, // a mistake saved can be taken back
    Value<bool>{"OpenLastFile", &Store::openLastFile, true, Step::Options},
    Value<bool>{"SaveFileOnExit", &Store::saveFileOnExit, false, Step::Options},
    Value<bool>{"SaveFileOnMinimize", &Store::saveFileOnMinimize, false, Step::Options},
    Value<bool>{"EnableAutoSave", &Store::enableAutoSave, false, Step::Options},
    Value<int>{"AutoSaveMinutes", &Store::autoSaveMinutes, 5, Step::Options},
    Value<bool>{"MinimizeToTray", &Store::minimizeToTray, false, Step::Options},
    Value<bool>{"SnapToDesk", &Store::snapToDesk, true, Step::Options},
    Value<int>{"SnapThreshold", &Store::snapThreshold, 8, Step::Options},
    Value<int>{"UpcomingDays", &Store::upcomingDays, 14, Step::Options},
    Value<bool>{"UpcomingNotifications", &Store::upcomingNotifications, true, Step::Options},
    Value<QString>{"UpcomingNotifiedOn", &Store::upcomingNotifiedOn, QString(), Step::Options},
    Value<QString>{"SyncServer", &Store::syncServer, QString(), Step::Options},
    Value<QString>{"SyncUser", &Store::syncUser, QString(), Step::Options},
    Value<int>{"SyncMinutes", &Store::syncMinutes, 30, Step::Options},
    // Kept, unlike the first versions did, so that the chosen format survives a restart.
    Value<int>{"DateTimeStyle", &Store::dateTimeStyle, 5, Step::Options},
    Value<bool>{"KeepInsideDesktop", &Store::keepInsideDesktop, false, Step::Options},
    Value<bool>{"AllowFullResizing", &Store::allowFullResizing, false, Step::Options},
    Value<bool>{"HidePathExtension", &Store::hidePathExtension, true, Step::Options},
    Value<bool>{"showhints", &Store::showHints, true, Step::Options},
    // Kept as well, so that what the dialog shows after a restart is what was chosen.
    Value<bool>{"LaunchInNewBrowserWindow", &Store::launchInNewBrowserWindow, false, Step::Options},
    Value<bool>{"ShowMainToolbar", &Store::showMainToolbar, true, Step::Options},
    Value<bool>{"ShowNavigatorToolbar", &Store::showNavigatorToolbar, true, Step::Options},
    Value<bool>{"ShowContactsDataListToolbar", &Store::showContactListToolbar, true, Step::Options},
    Value<bool>{"ShowContactsSearchBar", &Store::showSearchBar, true, Step::Options},
    Value<bool>{"SearchAllFolders", &Store::searchAllFolders, true, Step::Options},
    Value<QString>{"ThemeName", &Store::themeName, QStringLiteral("Default"), Step::Document},
    Value<QString>{"LastOpenFileName", &Store::lastOpenFileName, QStringLiteral("untitled.qrv"), Step::Document},
    Value<bool>{"MainWindow.Maximized", &Store::mainWindowMaximized, false, Step::View},
    Value<int>{"MainWindow.Top", &Store::mainWindowTop, 100, Step::Bounds},
    Value<int>{"MainWindow.Left", &Store::mainWindowLeft, 198, Step::Bounds},
    Value<int>{"MainWindow.Width", &Store::mainWindowWidth, 592, Step::Bounds},
    Value<int>{"MainWindow.Height", &Store::mainWindowHeight, 542, Step::Bounds},
    Value<int>{"ViewButton.tag", &Store::viewButtonTag, Store::kHorizontalView, Step::View},
    Value<bool>{"WantSplashGraphic", &Store::wantSplashGraphic, true, Step::StartOnly},
};

// The values each view remembers: names and defaults for the horizontal and the vertical view.
struct ViewValue {
    const char* horizontalName;
    const char* verticalName;
    // Points into `ViewGeometry` rather than into the store, so one row serves both views: it is
    // applied to `views[kHorizontalView]` and to `views[kVerticalView]`.
    int Store::ViewGeometry::*member;
    int horizontalDefault;
    int verticalDefault;
};
// The first row has a second use: `horizontalViewStored` looks for its horizontal name to tell
// whether that view was ever saved.
const ViewValue kViewValues[] = {
    {"LastHClientWidth", "LastVClientWidth", &Store::ViewGeometry::clientWidth, 632, 350},
    {"LastHClientHeight", "LastVClientHeight", &Store::ViewGeometry::clientHeight, 414, 450},
    {"LastHX", "LastVX", &Store::ViewGeometry::left, 198, 198},
    {"LastHY", "LastVY", &Store::ViewGeometry::top, 100, 100},
    {"LastVstPositionW", "LastVstPositionH", &Store::ViewGeometry::mainSplitter, 192, 192},
    {"LastSplitter4PositionW", "LastSplitter4PositionH", &Store::ViewGeometry::navigatorSplitter, 176, 176},
    {"LastSplitter5PositionW", "LastSplitter5PositionH", &Store::ViewGeometry::pageListSplitter, 105, 105},
    {"LastSplitter1PositionW", "LastSplitter1PositionH", &Store::ViewGeometry::contactListSplitter, 148, 148},
};

// Number values the dialog keeps within bounds.
struct BoundedValue {
    // Must equal the name in `kValues` letter for letter, since `Reader` finds the limits by
    // comparing the two; a name that matches nothing leaves its value unbounded.
    const char* name;
    Store::Limits limits;
};
// The limits are applied on reading. `Writer` stores a member as it stands, so a number outside
// them is written and then replaced by its default at the next read.
const BoundedValue kBoundedValues[] = {
    {"AutoSaveMinutes", Store::kAutoSaveMinutesLimits}, {"SnapThreshold", Store::kSnapThresholdLimits},
    {"UpcomingDays", Store::kUpcomingDaysLimits},       {"DateTimeStyle", Store::kDateTimeStyleLimits},
    {"SyncMinutes", Store::kSyncMinutesLimits},
};

// A value the file holds but the program cannot use: the default stands in, and the log says so.
void warnOutOfRange(const QString& valueName, int value) {
    // For numbers that could be read but do not fit; a value that cannot be read as its type is
    // reported by `SettingsFile`.
    qCWarning(lcSettings).noquote() << "settings value" << valueName << "=" << value
                                    << "is out of range - its default is used";
}

// These names are shared by the reading and the writing functions, so a change here alters both
// sides together and leaves values stored under the old name unread.
const QString kMaxItemsName = QStringLiteral("MRU.MaxItems");
const QString kCountName = QStringLiteral("MRU.Count");
const QString kSortColumnName = QStringLiteral("vdt.Header.SortColumn");
const QString kSortDirectionName = QStringLiteral("vdt.Header.SortDirection");

QString name(const char* text) {
    return QString::fromLatin1(text);
}
// `indexed("MRU", 0)` gives "MRU0", and `indexed("vdt.ListViewColWid.", 3)` gives
// "vdt.ListViewColWid.3".
QString indexed(const char* prefix, int index) {
    return QString::fromLatin1(prefix) + QString::number(index);
}

// One template is enough here, since setting a default is the same assignment for booleans,
// numbers and texts.
struct DefaultSetter {
    Store& store;
    template <typename T> void operator()(const Value<T>& value) const { store.*value.member = value.defaultValue; }
};

// Fills one member from the file. `SettingsFile` gives the entry's default for a value that is
// missing or unreadable, so the member is assigned in every case.
struct Reader {
    Store& store;
    const QSettings& settings;
    void operator()(const Value<bool>& v) const {
        store.*v.member = SettingsFile::readBool(settings, name(v.name), v.defaultValue);
    }
    void operator()(const Value<int>& v) const {
        int value = SettingsFile::readInt(settings, name(v.name), v.defaultValue);
        // A number outside its limits becomes the default, not the nearest limit. The default is
        // not checked, so a default in `kValues` has to lie within the limits given here.
        for (const BoundedValue& bounded : kBoundedValues)
            if (qstrcmp(bounded.name, v.name) == 0 && !bounded.limits.holds(value)) {
                warnOutOfRange(name(v.name), value);
                value = v.defaultValue;
            }
        store.*v.member = value;
    }
    void operator()(const Value<QString>& v) const {
        store.*v.member = SettingsFile::readString(settings, name(v.name), v.defaultValue);
    }
};

// The counterpart of `Reader`. It holds the store as const, so writing cannot change a setting,
// and it checks no value.
struct Writer {
    const Store& store;
    QSettings& settings;
    void operator()(const Value<bool>& v) const { SettingsFile::writeBool(settings, name(v.name), store.*v.member); }
    void operator()(const Value<int>& v) const { SettingsFile::writeInt(settings, name(v.name), store.*v.member); }
    void operator()(const Value<QString>& v) const {
        SettingsFile::writeString(settings, name(v.name), store.*v.member);
    }
};

// The alternatives of the variant are different types, so a generic lambda fetches the step from
// whichever one is held.
Step stepOf(const AnyValue& value) {
    return std::visit([](const auto& v) { return v.step; }, value);
}

// Goes through the whole table at each call but touches only the entries of `step`. The other
// members keep what they hold, so `read` can call this once for each step without undoing an
// earlier one.
void readStep(Store& store, const QSettings& settings, Step step) {
    for (const AnyValue& value : kValues)
        if (stepOf(value) == step)
            std::visit(Reader{store, settings}, value);
}

// Entries marked `StartOnly` stay out of the file because `write` never passes that step.
void writeStep(const Store& store, QSettings& settings, Step step) {
    for (const AnyValue& value : kValues)
        if (stepOf(value) == step)
            std::visit(Writer{store, settings}, value);
}

// Reads both views, whichever one is in use, so the numbers of the other are at hand when the view
// changes. These numbers are not held to any limits.
void readViews(Store& store, const QSettings& settings) {
    for (const ViewValue& value : kViewValues) {
        Store::ViewGeometry& horizontal = store.views[Store::kHorizontalView];
        Store::ViewGeometry& vertical = store.views[Store::kVerticalView];
        // For the row of `mainSplitter` this reads "LastVstPositionW" into the horizontal view,
        // and the next line reads "LastVstPositionH" into the vertical one, both with the default
        // 192.
        horizontal.*value.member = SettingsFile::readInt(settings, name(value.horizontalName), value.horizontalDefault);
        vertical.*value.member = SettingsFile::readInt(settings, name(value.verticalName), value.verticalDefault);
    }
}

// Called by `write` whether or not the window is maximized; only the `Bounds` entries of `kValues`
// depend on that.
void writeViews(const Store& store, QSettings& settings) {
    for (const ViewValue& value : kViewValues) {
        SettingsFile::writeInt(settings, name(value.horizontalName), store.views[Store::kHorizontalView].*value.member);
        SettingsFile::writeInt(settings, name(value.verticalName), store.views[Store::kVerticalView].*value.member);
    }
}

// The stored entries are taken from the highest index down, each added on top, so that index 0 ends
// on top; files that no longer exist are dropped. Only entries present in the file are looked at, so
// a damaged count cannot make the loop run for long.
void readRecentFiles(Store& store, const QSettings& settings) {
    store.recentFiles.clear();
    // Set before the first `add`, which cuts the list to it. With capacity 3 and entries 0 to 4,
    // adding 1 pushes off 4 and adding 0 pushes off 3, which leaves 0, 1 and 2. A negative stored
    // number counts as 0 and keeps the list empty.
    store.recentFiles.setCapacity(SettingsFile::readInt(settings, kMaxItemsName, RecentFiles::kDefaultCapacity));
    const int count = SettingsFile::readInt(settings, kCountName, 0);
    // Takes "MRU0" and "MRU12" but neither "MRU.Count" nor "MRU01", so an index has only one
    // spelling. Its ten digits at most fit the `qint64` below without overflow.
    static const QRegularExpression entryName(QStringLiteral("^MRU(0|[1-9][0-9]{0,9})$"));
    // Sorted by number, since the order of the keys does not help: as text, "MRU10" comes before
    // "MRU2".
    std::map<qint64, QString> entries;
    for (const QString& key : settings.childKeys()) {
        const QRegularExpressionMatch match = entryName.match(key);
        // A count that is missing, 0 or negative lets no entry through.
        if (match.hasMatch() && match.captured(1).toLongLong() < count)
            entries[match.captured(1).toLongLong()] = key;
    }
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const QString file = SettingsFile::readString(settings, entry->second, QString());
        // `isFile` also drops a name that now belongs to a folder.
        if (!file.isEmpty() && QFileInfo(file).isFile())
            store.recentFiles.add(file);
    }
}

void writeRecentFiles(const Store& store, QSettings& settings) {
    SettingsFile::writeInt(settings, kMaxItemsName, store.recentFiles.capacity());
    // Must agree with the entries written below, because `readRecentFiles` ignores any index that
    // is not under this count.
    SettingsFile::writeInt(settings, kCountName, store.recentFiles.count());
    for (int i = 0; i < store.recentFiles.count(); ++i)
        SettingsFile::writeString(settings, indexed("MRU", i), store.recentFiles.files().at(i));
    // Entries beyond the count would never be read again.
    static const QRegularExpression entryName(QStringLiteral("^MRU[0-9]+$"));
    // When the list shrinks from 5 files to 3, "MRU3" and "MRU4" are removed here, while
    // "MRU.MaxItems" and "MRU.Count" do not match the pattern. `childKeys` returns a list of its
    // own, so removing keys does not disturb the loop.
    for (const QString& key : settings.childKeys())
        if (entryName.match(key).hasMatch() && key.mid(3).toLongLong() >= store.recentFiles.count())
            settings.remove(key);
}

// Gives the columns their design widths and order, all visible, with no sort column.
// `resetToDefaults` uses it for a new store and `readContactList` as its starting point.
void resetContactList(Store& store) {
    for (int n = 0; n < Store::kContactListColumnCount; ++n)
        store.contactListColumns[n] = {ContactListColumns::column(n).width, n, true};
    store.contactListSortColumn = Store::kNoSortColumn;
    store.contactListSortDirection = 0;
}

// Display positions must name every column once; anything else puts the columns back in design order.
bool positionsAreValid(const Store& store) {
    // There are as many places as columns, so if none is out of range and none is taken twice, all
    // are filled. With three columns, 1, 0, 2 passes and 0, 0, 2 fails at the second. The range
    // tests stand first because they guard the index into `taken`.
    std::array<bool, Store::kContactListColumnCount> taken{};
    for (const Store::ContactListColumn& column : store.contactListColumns) {
        if (column.position < 0 || column.position >= Store::kContactListColumnCount || taken[column.position])
            return false;
        taken[column.position] = true;
    }
    return true;
}

void readContactList(Store& store, const QSettings& settings) {
    // Must come first: the reads in the loop below use the current width, position and visibility
    // as their fallback, and a sort value out of range leaves the one set here.
    resetContactList(store);
    const int sortDirection = SettingsFile::readInt(settings, kSortDirectionName, 0);
    if (sortDirection == 0 || sortDirection == 1)
        store.contactListSortDirection = sortDirection;
    else
        warnOutOfRange(kSortDirectionName, sortDirection);
    const int sortColumn = SettingsFile::readInt(settings, kSortColumnName, Store::kNoSortColumn);
    // `kNoSortColumn` is itself a valid stored value, so an unsorted list is read back without a
    // warning.
    if (sortColumn >= Store::kNoSortColumn && sortColumn < Store::kContactListColumnCount)
        store.contactListSortColumn = sortColumn;
    else
        warnOutOfRange(kSortColumnName, sortColumn);
    for (int n = 0; n < Store::kContactListColumnCount; ++n) {
        Store::ContactListColumn& column = store.contactListColumns[n];
        column.width = SettingsFile::readInt(settings, indexed("vdt.ListViewColWid.", n), column.width);
        column.position = SettingsFile::readInt(settings, indexed("vdt.ListViewColPos.", n), column.position);
        column.visible = SettingsFile::readBool(settings, indexed("vdt.ListViewColVis.", n), column.visible);
    }
    // Checked after the loop, since whether a position is valid depends on those of the other
    // columns.
    if (!positionsAreValid(store)) {
        qCWarning(lcSettings) << "settings values vdt.ListViewColPos.0 to" << Store::kContactListColumnCount - 1
                              << "do not name every column once - the columns keep their design order";
        // All positions are set anew, because changing only the wrong one could clash with
        // another. The widths and visibility just read are kept.
        for (int n = 0; n < Store::kContactListColumnCount; ++n)
            store.contactListColumns[n].position = n;
    }
}

void writeContactList(const Store& store, QSettings& settings) {
    // The number in the stored name is the column's design index, not its place on screen; the
    // place is the separate "vdt.ListViewColPos." value.
    for (int n = 0; n < Store::kContactListColumnCount; ++n) {
        const Store::ContactListColumn& column = store.contactListColumns[n];
        SettingsFile::writeInt(settings, indexed("vdt.ListViewColWid.", n), column.width);
        SettingsFile::writeInt(settings, indexed("vdt.ListViewColPos.", n), column.position);
        SettingsFile::writeBool(settings, indexed("vdt.ListViewColVis.", n), column.visible);
    }
    SettingsFile::writeInt(settings, kSortColumnName, store.contactListSortColumn);
    SettingsFile::writeInt(settings, kSortDirectionName, store.contactListSortDirection);
}

} // namespace

SettingsStore::SettingsStore() {
    // A new store holds the defaults alone; the file is not looked at until `read` is called.
    resetToDefaults();
}

// Also the first step of `read`, so that nothing from an earlier state survives there. The error
// text and the program path are left as they are.
void SettingsStore::resetToDefaults() {
    for (const AnyValue& value : kValues)
        std::visit(DefaultSetter{*this}, value);
    for (const ViewValue& value : kViewValues) {
        views[kHorizontalView].*value.member = value.horizontalDefault;
        views[kVerticalView].*value.member = value.verticalDefault;
    }
    // An empty list with the default capacity of 20.
    recentFiles = RecentFiles();
    resetContactList(*this);
}

bool SettingsStore::horizontalViewStored() {
    // Looks in the file and not in a store, because a member holding 632 does not tell whether
    // that number was saved or is the default.
    return QFileInfo::exists(SettingsFile::path()) &&
           SettingsFile::open()->contains(name(kViewValues[0].horizontalName));
}

// Gets one flag from the file without filling a store. The member pointer finds the entry:
// `&SettingsStore::wantSplashGraphic` leads to "WantSplashGraphic", which gives true when there is
// no file.
bool SettingsStore::storedFlag(bool SettingsStore::*member) {
    for (const AnyValue& value : kValues)
        if (const auto* flag = std::get_if<Value<bool>>(&value); flag && flag->member == member) {
            if (!QFileInfo::exists(SettingsFile::path()))
                return flag->defaultValue;
            return SettingsFile::readBool(*SettingsFile::open(), name(flag->name), flag->defaultValue);
        }
    // Reached when `kValues` has no boolean entry for the member. In builds without assertions the
    // answer is then false.
    Q_ASSERT_X(false, "SettingsStore::storedFlag", "not a stored boolean");
    return false;
}

// Writes a single text and leaves the other values in the file alone, so changes made elsewhere in
// the store are not saved along with it.
bool SettingsStore::writeText(QString SettingsStore::*member) const {
    for (const AnyValue& value : kValues)
        if (const auto* text = std::get_if<Value<QString>>(&value); text && text->member == member) {
            const std::unique_ptr<QSettings> settings = SettingsFile::open();
            Writer{*this, *settings}(*text);
            // `QSettings` may hold a change back until it syncs, so a failure to write shows in
            // `status` only afterwards.
            settings->sync();
            return settings->status() == QSettings::NoError;
        }
    Q_ASSERT_X(false, "SettingsStore::writeText", "not a stored text");
    return false;
}

bool SettingsStore::read() {
    resetToDefaults();
    m_error.clear();
    // No file is no error: the defaults set above stand and the call succeeds.
    if (!QFileInfo::exists(SettingsFile::path()))
        return true;
    const std::unique_ptr<QSettings> settings = SettingsFile::open();
    readStep(*this, *settings, Step::View);
    // This check is separate because the tag has no row in `kBoundedValues`; any number but the
    // two views gives the horizontal one.
    if (viewButtonTag != kVerticalView && viewButtonTag != kHorizontalView) {
        warnOutOfRange(QStringLiteral("ViewButton.tag"), viewButtonTag);
        viewButtonTag = kHorizontalView;
    }
    readViews(*this, *settings);
    readStep(*this, *settings, Step::Bounds);
    readStep(*this, *settings, Step::Options);
    readStep(*this, *settings, Step::StartOnly);
    readRecentFiles(*this, *settings);
    readStep(*this, *settings, Step::Document);
    readContactList(*this, *settings);
    // A failure does not undo the steps above: the store keeps what could be read, and the caller
    // learns from false that there is an error text.
    if (settings->status() != QSettings::NoError) {
        m_error = QCoreApplication::translate("SettingsStore", "The settings file \"%1\" is damaged or cannot be "
                                                               "read; the values it does not give have their "
                                                               "defaults.")
                      .arg(SettingsFile::path());
        return false;
    }
    return true;
}

bool SettingsStore::write() {
    m_error.clear();
    // A refused autostart entry must not keep the settings from being written; the log keeps it.
    if (runAtStartUp ? !AutostartEntry::write(programPath()) : !AutostartEntry::remove())
        qCWarning(lcSettings).noquote() << "the autostart entry" << AutostartEntry::path() << "could not be"
                                        << (runAtStartUp ? "written" : "removed");

    const std::unique_ptr<QSettings> settings = SettingsFile::open();
    writeViews(*this, *settings);
    // While the window is maximized the file keeps the bounds from an earlier write, so they still
    // describe the window at its normal size. The maximized flag belongs to the `View` step and is
    // written in either case.
    if (!mainWindowMaximized)
        writeStep(*this, *settings, Step::Bounds);
    writeStep(*this, *settings, Step::View);
    writeStep(*this, *settings, Step::Options);
    writeRecentFiles(*this, *settings);
    writeStep(*this, *settings, Step::Document);
    writeContactList(*this, *settings);
    // Forces the changes out now, so the status below covers the writing and not just the opening
    // of the file.
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        m_error = QCoreApplication::translate("SettingsStore", "The settings could not be written to \"%1\".")
                      .arg(SettingsFile::path());
        return false;
    }
    return true;
}

QString SettingsStore::programPath() const {
    // A path set in the store wins, then the application's own, and last the target of
    // `/proc/self/exe`, which needs no application object. `write` passes the result to the
    // autostart entry.
    if (!m_programPath.isEmpty())
        return m_programPath;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QSize SettingsStore::mainWindowMinimumSize() const {
    // A size of 0 by 0 sets no lower limit; otherwise the window stays at least 150 by 150.
    return allowFullResizing ? QSize(0, 0) : QSize(150, 150);
}
