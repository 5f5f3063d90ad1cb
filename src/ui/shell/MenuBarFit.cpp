/*
 * Keeps the menu titles in view on a narrow menu bar by giving up the corner's contents step by
 * step. A Resize or Show of the bar reaches fit() through the event filter; fit() applies one look
 * after another, from full captions to tighter titles, and stops at the first for which
 * titlesFit() holds. The measurement reads real geometry, so apply() ends with relayOut() to bring
 * it up to date.
 */
#include "ui/shell/MenuBarFit.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStyleOption>
#include <QToolBar>

namespace {

// The application's look with less room around each menu title, for bars too narrow for all of them.
class CloseTitlesStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type != CT_MenuBarItem)
            return size;
        // Caps the width at the text plus 8: a 40 pixel title that the base style makes 60 wide
        // becomes 48, and one it makes 44 wide stays 44.
        return {std::min(size.width(), contents.width() + kSideRoom), size.height()};
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_MenuBarItemSpacing)
            return 0;
        if (metric == PM_MenuBarHMargin)
            return std::min(2, QProxyStyle::pixelMetric(metric, option, widget));
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static constexpr int kSideRoom = 8;
};

} // namespace

MenuBarFit::MenuBarFit(QMenuBar* menuBar, QToolBar* cornerButtons)
    : QObject(menuBar), m_menuBar(menuBar), m_buttons(cornerButtons), m_closeTitles(new CloseTitlesStyle) {
    // QWidget::setStyle() does not take ownership, so the style is tied to this object.
    m_closeTitles->setParent(this);
    m_menuBar->installEventFilter(this);
}

bool MenuBarFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_menuBar && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fit();
    return QObject::eventFilter(watched, event);
}

// Starts again from Captions on each call, so a bar that has grown gets its buttons back. If no
// look fits, the last one, CloseTitles, stays.
void MenuBarFit::fit() {
    if (m_fitting || !m_buttons || !m_menuBar->cornerWidget(Qt::TopRightCorner))
        return;
    // Laying out can resize the bar and lead the filter back here. The flag turns such nested
    // calls away and is reset on either way out.
    QScopedValueRollback<bool> guard(m_fitting, true);
    // Measured rather than computed: each step is tried until every title has its place.
    for (Look look : {Look::Captions, Look::Pictures, Look::NoButtons, Look::NoCorner, Look::CloseTitles}) {
        apply(look);
        if (titlesFit())
            return;
    }
}

void MenuBarFit::apply(Look look) {
    m_buttons->setToolButtonStyle(look == Look::Captions ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    m_buttons->setVisible(look == Look::Captions || look == Look::Pictures);
    QWidget* corner = m_menuBar->cornerWidget(Qt::TopRightCorner);
    corner->setVisible(look != Look::NoCorner && look != Look::CloseTitles);
    QStyle* wanted = look == Look::CloseTitles ? static_cast<QStyle*>(m_closeTitles) : nullptr;
    // A null style returns the bar to the application's style. The test skips setStyle(), which
    // polishes the bar anew, when the right style is already in place.
    if ((wanted != nullptr) != (m_menuBar->style() == m_closeTitles))
        m_menuBar->setStyle(wanted);
    relayOut();
}

bool MenuBarFit::titlesFit() const {
    const QWidget* corner = m_menuBar->cornerWidget(Qt::TopRightCorner);
    const int end = corner->isVisible() ? corner->geometry().left() : m_menuBar->width();
    for (QAction* title : m_menuBar->actions()) {
        if (!title->isVisible())
            continue;
        const QRect place = m_menuBar->actionGeometry(title);
        // right() is the last pixel inside, so with end at 300 a title whose right() is 299 fits
        // and one at 300 does not. An empty place means the bar had no room for the title.
        if (place.isEmpty() || place.right() >= end)
            return false;
    }
    return true;
}

void MenuBarFit::relayOut() {
    // Layouts cache their hints: the new look takes its room only once they are asked again.
    m_buttons->layout()->invalidate();
    m_buttons->updateGeometry();
    QWidget* corner = m_menuBar->cornerWidget(Qt::TopRightCorner);
    if (corner->layout()) {
        corner->layout()->invalidate();
        corner->layout()->activate();
    }
    corner->adjustSize();
    m_menuBar->setCornerWidget(corner, Qt::TopRightCorner); // lays the bar out again
}
