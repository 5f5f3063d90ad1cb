#pragma once

#include "core/settings/RecentFiles.h"
#include "core/text/TextOrder.h"

#include <QSize>
#include <QString>

#include <array>

// The main window's settings, kept in the settings file (SettingsFile) under the names shown beside
// each value. Every value starts at its default; read() takes what the file holds and write() stores
// it again. Names, types and defaults are listed once, in the value table of SettingsStore.cpp.
class SettingsStore {
public:
    static constexpr int kHorizontalView = 0; // "ViewButton.tag" 0: horizontal normal view
    static constexpr int kVerticalView = 1;   // 1: vertical small view
    static constexpr int kContactListColumnCount = 9;
    static constexpr int kNoSortColumn = -1;

    // The bounds the settings dialog keeps a number setting in; a stored value outside them is not taken.
    struct Limits {
        int lowest;
        int highest;
        constexpr bool holds(int value) const { return value >= lowest && value <= highest; }
    };
    static constexpr Limits kAutoSaveMinutesLimits{1, 999}; // "AutoSaveMinutes"
    static constexpr Limits kSnapThresholdLimits{1, 100};   // "SnapThreshold"
    static constexpr Limits kUpcomingDaysLimits{1, 366};    // "UpcomingDays"
    static constexpr Limits kDateTimeStyleLimits{0, 11};    // "DateTimeStyle"
    static constexpr Limits kSyncMinutesLimits{0, 1440};    // "SyncMinutes"

    // What the main window remembers of one view.
    struct ViewGeometry {
        int clientWidth = 0;         // "LastHClientWidth" / "LastVClientWidth"
        int clientHeight = 0;        // "LastHClientHeight" / "LastVClientHeight"
        int left = 0;                // "LastHX" / "LastVX"
        int top = 0;                 // "LastHY" / "LastVY"
        int mainSplitter = 0;        // "LastVstPositionW" / "LastVstPositionH": navigator side against the rest
        int navigatorSplitter = 0;   // "LastSplitter4Position{W,H}": navigator against the lower left panes
        int pageListSplitter = 0;    // "LastSplitter5Position{W,H}": page list against the image pane
        int contactListSplitter = 0; // "LastSplitter1Position{W,H}": contact list against the record card
        bool operator==(const ViewGeometry&) const = default;
    };

    // One column of the contact list: "vdt.ListViewColWid.N", "vdt.ListViewColPos.N", "vdt.ListViewColVis.N".
    struct ContactListColumn {
        int width = 0;
        int position = 0; // display position
        bool visible = true;
        bool operator==(const ContactListColumn&) const = default;
    };

    SettingsStore();

    // General
    bool runAtStartUp;            // "RunAtStartUp": the autostart entry exists while this is on
    bool onlyAllowOneInstance;    // "OnlyAllowOneInstance": a second start wakes the first copy instead
    bool warnIfDeleting;          // "WarnIfDeleting"
    bool showAppTipsOnStartup;    // "ShowAppTipsOnStartup"
    bool useCustomCurrencySymbol; // "UseCustomCurrencySymbol": money in the contact's own currency
    QString defCurrencySymbol;    // "Def_CurrencySymbol": currency of new contacts
    // Navigator
    bool autoSortTree;              // "AutoSortTree"
    bool sortByCharacterCodes;      // "SortByCharacterCodes": names in code order instead of the language's
    bool canAllowDupTreeNames;      // "CanAllowDupTreeNames"
    bool autoScrollNavigatorOnDrag; // "AutoScrollNavigatorOnDrag"
    // Opening and saving
    bool makeBakFile;        // "MakeBakFile"
    bool openLastFile;       // "OpenLastFile"
    bool saveFileOnExit;     // "SaveFileOnExit"
    bool saveFileOnMinimize; // "SaveFileOnMinimize": minimizing saves as the auto-save does
    bool enableAutoSave;     // "EnableAutoSave"
    int autoSaveMinutes;     // "AutoSaveMinutes"
    bool hidePathExtension;  // "HidePathExtension": recent files shown by file name only
    // Window
    bool minimizeToTray;        // "MinimizeToTray": the tray icon is shown exactly while this is on
    bool snapToDesk;            // "SnapToDesk"
    int snapThreshold;          // "SnapThreshold"
    int upcomingDays;           // "UpcomingDays": how far ahead View > Upcoming dates looks
    bool upcomingNotifications; // "UpcomingNotifications": today's birthdays and dates as desktop notifications
    QString upcomingNotifiedOn; // "UpcomingNotifiedOn": the last day notified, "yyyy-MM-dd"
    // Address book sync; the password lives in the desktop's secret store, never here.
    QString syncServer;     // "SyncServer": host name or URL of the CardDAV server
    QString syncUser;       // "SyncUser"
    int syncMinutes;        // "SyncMinutes": minutes between quiet syncs, 0 = off
    bool keepInsideDesktop; // "KeepInsideDesktop"
    bool allowFullResizing; // "AllowFullResizing"
    bool showHints;         // "showhints": tooltips of the whole application
    bool wantSplashGraphic; // "WantSplashGraphic": read at start, never written
    // Document
    QString themeName;        // "ThemeName": record card theme
    QString lastOpenFileName; // "LastOpenFileName": the current file name at the next start
    RecentFiles recentFiles;  // "MRU.MaxItems", "MRU.Count", "MRU0", "MRU1", ...
    // Main window geometry
    bool mainWindowMaximized;          // "MainWindow.Maximized"
    int mainWindowLeft;                // "MainWindow.Left"; the bounds are written only while not maximized
    int mainWindowTop;                 // "MainWindow.Top"
    int mainWindowWidth;               // "MainWindow.Width"
    int mainWindowHeight;              // "MainWindow.Height"
    int viewButtonTag;                 // "ViewButton.tag": kHorizontalView or kVerticalView
    std::array<ViewGeometry, 2> views; // indexed by view
    // Contact list
    std::array<ContactListColumn, kContactListColumnCount> contactListColumns;
    int contactListSortColumn;    // "vdt.Header.SortColumn": a column number or kNoSortColumn
    int contactListSortDirection; // "vdt.Header.SortDirection": 0 ascending, 1 descending

    int dateTimeStyle; // "DateTimeStyle" 0..11: how the card shows dates
    // Web addresses open through the desktop's own handler, so this only keeps the user's choice.
    bool launchInNewBrowserWindow; // "LaunchInNewBrowserWindow"; false: try the running browser
    // The bars of the main window ("Toolbars" page and View menu)
    bool showMainToolbar;        // "ShowMainToolbar"
    bool showNavigatorToolbar;   // "ShowNavigatorToolbar": the navigator's caption bar with its toolbar
    bool showContactListToolbar; // "ShowContactsDataListToolbar": the contact list's caption bar with its toolbar
    bool showSearchBar;          // "ShowContactsSearchBar"
    // The search bar's scope list
    bool searchAllFolders; // "SearchAllFolders": "Search all folders" rather than the selected folder's branch

    // Every value back to its default.
    void resetToDefaults();

    // Replaces every value by the file's, or by the default where the file has none or holds
    // something that cannot be read as the value's type. A missing file is no error. False (with
    // errorString()) when the file is damaged or unreadable; what could be read is still taken.
    bool read();
    // Writes or removes the autostart entry, then stores every value but "WantSplashGraphic". The
    // window bounds are left as they were while the window is maximized. False (with errorString())
    // when the settings file cannot be written; a refused autostart entry never stops the rest.
    bool write();
    QString errorString() const { return m_error; }

    // The program the autostart entry starts; the running program unless set.
    void setProgramPath(const QString& path) { m_programPath = path; }
    QString programPath() const;

    ViewGeometry& currentView() { return views[viewButtonTag == kVerticalView ? kVerticalView : kHorizontalView]; }
    const ViewGeometry& currentView() const {
        return views[viewButtonTag == kVerticalView ? kVerticalView : kHorizontalView];
    }

    // The main window's minimum size: none with full resizing, else 150 x 150 pixels.
    QSize mainWindowMinimumSize() const;
    // Whether the settings file holds the horizontal view's place; false on a first start.
    static bool horizontalViewStored();
    // One boolean of the value table as the file holds it, or its default: for the start, which needs
    // a value or two before the main window and its store exist.
    static bool storedFlag(bool SettingsStore::*member);
    // Writes one text value of the value table at once, for a value that must outlast a crash of the
    // program (the day whose dates were notified). False when the settings file cannot be written.
    bool writeText(QString SettingsStore::*member) const;
    TextOrder textOrder() const { return sortByCharacterCodes ? TextOrder::CharacterCodes : TextOrder::Language; }

    bool operator==(const SettingsStore&) const = default;

private:
    QString m_programPath;
    QString m_error;
};
