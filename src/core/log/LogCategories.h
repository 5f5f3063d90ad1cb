#pragma once

#include <QLoggingCategory>

// One category per area, so a bug report can say which part met a failure that was handled without
// a message to the user (QT_LOGGING_RULES="quorvin.*.debug=true" shows them all).
Q_DECLARE_LOGGING_CATEGORY(lcFile)     // "quorvin.file": contact files, blocks, saving
Q_DECLARE_LOGGING_CATEGORY(lcCard)     // "quorvin.card": themes, templates, card pictures
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // "quorvin.settings": settings values, data folders, shipped resources
Q_DECLARE_LOGGING_CATEGORY(lcUi)       // "quorvin.ui": windows, dialogs, clipboard
Q_DECLARE_LOGGING_CATEGORY(lcSync)     // "quorvin.sync": address book servers, sync state
