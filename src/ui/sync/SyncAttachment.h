#pragma once

class CommandHost;
class PasswordSource;
class QAction;
class SyncController;

// The address book sync in the window: Tools > CardDAV account, Navigator > Sync this folder with
// (and the navigator's popup), Sync now (F9, toolbar), and the quiet syncs. `passwords` stays the
// window's; a test hands a fixed one.
struct SyncActionSet {
    QAction* account = nullptr;
    QAction* syncNow = nullptr;
    QAction* syncFolder = nullptr;
};
SyncController* attachSync(CommandHost& host, const SyncActionSet& actions, PasswordSource& passwords);
