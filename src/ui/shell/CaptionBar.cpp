/*
 * Paints a gradient band with a bold white caption and a small toolbar, and decides whether the
 * buttons have room for their texts. Once captions are asked for, each resize measures the row
 * with the texts on and falls back to pictures when it is too wide. Both that choice and the
 * picture-only list go through setButtonStyle(), because a style set on the toolbar reaches all of
 * its buttons.
 */
#include "ui/shell/CaptionBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

CaptionBar::CaptionBar(const QString& caption, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 1, 2, 1);
    row->setSpacing(2);
    m_caption = new QLabel(caption, this);
    m_caption->setObjectName(QStringLiteral("caption"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_caption->setPalette(palette);
    // The stretch gives the caption all spare width, which pushes the toolbar to the right edge.
    row->addWidget(m_caption, 1);
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setStyleSheet(QStringLiteral(
        "QToolBar { background: transparent; border: none; spacing: 0px; padding: 0px; }"
        "QToolBar::separator { background: rgba(255, 255, 255, 90); width: 1px; margin: 4px 3px; }"
        // Every state keeps white text on a darker band: the style's own light
        // checked and pressed fills would leave white on white.
        "QToolButton { padding: 1px 3px; color: white; border: 1px solid transparent;"
        " border-radius: 3px; background: transparent; }"
        "QToolButton:hover { background: rgba(255, 255, 255, 40); border-color: rgba(255, 255, 255, 90); }"
        "QToolButton:checked { background: rgba(0, 0, 40, 90); border-color: rgba(255, 255, 255, 110); }"
        "QToolButton:pressed, QToolButton:open { background: rgba(0, 0, 40, 120); }"
        "QToolButton:disabled { color: rgba(255, 255, 255, 110); }"
        "QToolButton:focus { border-color: white; }"));
    row->addWidget(m_toolBar);
    setFixedHeight(26);
}

void CaptionBar::showCaptionsWhenRoom() {
    m_captionsWhenRoom = true;
    // Fitted at once, as no resize need follow this call.
    fitButtons();
}

void CaptionBar::keepPictureOnly(const QList<QAction*>& actions) {
    m_pictureOnly += actions;
    // Setting the current style again takes the captions off the newly listed buttons now, not at
    // the next resize.
    setButtonStyle(m_toolBar->toolButtonStyle());
}

void CaptionBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitButtons();
}

void CaptionBar::fitButtons() {
    if (!m_captionsWhenRoom)
        return;
    // The texts must be on before measuring, since the toolbar's size hint depends on its style.
    // With margins 4 and 2, spacing 2, a caption of 80 and a toolbar of 150 the row needs 238: a
    // bar of 240 keeps the texts, one of 230 drops them.
    setButtonStyle(Qt::ToolButtonTextBesideIcon);
    const QMargins margins = layout()->contentsMargins();
    const int needed = margins.left() + margins.right() + layout()->spacing() + m_caption->sizeHint().width() +
                       m_toolBar->sizeHint().width();
    if (needed > width())
        setButtonStyle(Qt::ToolButtonIconOnly);
}

void CaptionBar::setButtonStyle(Qt::ToolButtonStyle style) {
    // The toolbar hands its style to every button; the picture-only ones are set back after it.
    m_toolBar->setToolButtonStyle(style);
    // An action without a tool button on this bar is skipped; it is looked up again at the next
    // style change.
    for (QAction* action : std::as_const(m_pictureOnly))
        if (auto* button = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(action)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->updateGeometry();
}

QString CaptionBar::caption() const {
    return m_caption->text();
}

void CaptionBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor base = palette().color(QPalette::Highlight);
    QLinearGradient band(rect().topLeft(), rect().bottomLeft());
    band.setColorAt(0, base.lighter(125));
    band.setColorAt(1, base.darker(108));
    p.fillRect(rect(), band);
    p.setPen(base.darker(130));
    p.drawLine(rect().bottomLeft(), rect().bottomRight());
}
