#include "ui/common/EditActions.h"

#include "ui/common/ActionMaking.h"

using namespace ActionMaking;
using Icons::Name;

void EditActions::create(QWidget* o) {
    cut = make(o, "actionCut", QStringLiteral("Cu&t"), Name::Cut, QStringLiteral("Cut"),
               QKeySequence(QStringLiteral("Ctrl+X")));
    copy = make(o, "actionCopy", QStringLiteral("&Copy"), Name::Copy, QStringLiteral("Copy"),
                QKeySequence(QStringLiteral("Ctrl+C")));
    paste = make(o, "actionPaste", QStringLiteral("&Paste"), Name::Paste, QStringLiteral("Paste"),
                 QKeySequence(QStringLiteral("Ctrl+V")));
}
