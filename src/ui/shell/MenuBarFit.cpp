#include "ui/shell/MenuBarFit.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QStyle>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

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
    // A title already folded into the overflow has no place to measure: its caption is measured.
    const QFontMetrics metrics = m_menuBar->fontMetrics();
    const QStyle* style = m_menuBar->style();
    int width = 2 * style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, m_menuBar) + 4;
    for (QAction* title : m_menuBar->actions()) {
        if (!title->isVisible())
            continue;
        const QRect place = m_menuBar->actionGeometry(title);
        width += place.isEmpty() ? metrics.horizontalAdvance(QString(title->text()).remove(QLatin1Char('&'))) + 16
                                 : place.width();
        width += style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, m_menuBar);
    }
    return width;
}

void MenuBarFit::fit() {
    if (m_fitting || !m_buttons)
        return;
    QScopedValueRollback<bool> guard(m_fitting, true);
    QWidget* corner = m_menuBar->cornerWidget(Qt::TopRightCorner);
    if (!corner)
        return;
    const int otherCornerParts = corner->sizeHint().width() - (m_buttons->isHidden() ? 0 : m_buttons->sizeHint().width());
    const int room = m_menuBar->width() - titlesWidth() - otherCornerParts;
    // The buttons' own hints follow a new style at once; the bar's layout would only later.
    auto widthAs = [this](Qt::ToolButtonStyle style) {
        m_buttons->setToolButtonStyle(style);
        const QList<QToolButton*> buttons = m_buttons->findChildren<QToolButton*>();
        const QMargins margins = m_buttons->layout()->contentsMargins();
        int width = margins.left() + margins.right();
        for (const QToolButton* button : buttons)
            if (button->defaultAction() && button->defaultAction()->isVisible())
                width += button->sizeHint().width() + m_buttons->layout()->spacing();
        return width;
    };
    if (widthAs(Qt::ToolButtonTextBesideIcon) <= room) {
        m_buttons->setVisible(true);
    } else if (widthAs(Qt::ToolButtonIconOnly) <= room) {
        m_buttons->setVisible(true);
    } else {
        m_buttons->setVisible(false);
    }
    // Layouts cache their hints: the new look takes its room only once they are asked again.
    m_buttons->layout()->invalidate();
    m_buttons->updateGeometry();
    if (corner->layout()) {
        corner->layout()->invalidate();
        corner->layout()->activate();
    }
    corner->adjustSize();
    m_menuBar->setCornerWidget(corner, Qt::TopRightCorner); // lays the bar out again
}
