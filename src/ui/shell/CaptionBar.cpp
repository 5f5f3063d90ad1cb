#include "ui/shell/CaptionBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QToolBar>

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
    row->addWidget(m_caption, 1);
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setStyleSheet(
        QStringLiteral("QToolBar { background: transparent; border: none; spacing: 0px; padding: 0px; }"
                       "QToolBar::separator { background: rgba(255, 255, 255, 90); width: 1px; margin: 4px 3px; }"
                       "QToolButton { padding: 1px; color: white; }"
                       "QToolButton:disabled { color: rgba(255, 255, 255, 110); }"));
    row->addWidget(m_toolBar);
    setFixedHeight(26);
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
