#include "core/log/LogCategories.h"

Q_LOGGING_CATEGORY(lcFile, "quorvin.file")
Q_LOGGING_CATEGORY(lcCard, "quorvin.card")
Q_LOGGING_CATEGORY(lcSettings, "quorvin.settings")
Q_LOGGING_CATEGORY(lcUi, "quorvin.ui")
Q_LOGGING_CATEGORY(lcSync, "quorvin.sync")
