#include "ui/shell/MenuBarFit.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolBar>

MenuBarFit::MenuBarFit(QMenuBar* menuBar, QToolBar* cornerButtons)
    : QObject(menuBar), m_menuBar(menuBar), m_buttons(cornerButtons) {
    m_menuBar->installEventFilter(this);
}

bool MenuBarFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_menuBar && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fit();
    return QObject::eventFilter(watched, event);
}

int MenuBarFit::titlesWidth() const {
    // Measured from the captions, as titles already folded into the overflow have no place to measure.
    const QFontMetrics metrics = m_menuBar->fontMetrics();
    const int itemPadding = 2 * m_menuBar->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, m_menuBar) + 20;
    int width = 2 * m_menuBar->style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, m_menuBar) + 8;
    for (QAction* title : m_menuBar->actions())
        if (title->isVisible())
            width += metrics.horizontalAdvance(QString(title->text()).remove(QLatin1Char('&'))) + itemPadding;
    return width;
}

void MenuBarFit::fit() {
    if (m_fitting || !m_buttons)
        return;
    QScopedValueRollback<bool> guard(m_fitting, true);
    QWidget* corner = m_menuBar->cornerWidget(Qt::TopRightCorner);
    if (!corner)
        return;
    const int otherCornerParts = corner->sizeHint().width() - (m_buttons->isVisible() ? m_buttons->sizeHint().width() : 0);
    const int room = m_menuBar->width() - titlesWidth() - otherCornerParts;
    auto widthAs = [this](Qt::ToolButtonStyle style) {
        m_buttons->setToolButtonStyle(style);
        return m_buttons->sizeHint().width();
    };
    if (widthAs(Qt::ToolButtonTextBesideIcon) <= room) {
        m_buttons->setVisible(true);
    } else if (widthAs(Qt::ToolButtonIconOnly) <= room) {
        m_buttons->setVisible(true);
    } else {
        m_buttons->setVisible(false);
    }
    corner->adjustSize();
    m_menuBar->setCornerWidget(corner, Qt::TopRightCorner); // lays the bar out again
}
