/*
 * Watches the events of the whole application and swallows tooltip events while switched off;
 * other events pass on.
 */
#include "ui/shell/TooltipSwitch.h"

#include <QCoreApplication>
#include <QEvent>

TooltipSwitch::TooltipSwitch(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

TooltipSwitch::~TooltipSwitch() {
    // The application object may be gone before this one is destroyed.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool TooltipSwitch::eventFilter(QObject* watched, QEvent* event) {
    if (!m_on && event->type() == QEvent::ToolTip)
        return true;
    return QObject::eventFilter(watched, event);
}
