#include "ui/import/ImportHeaderView.h"

#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int kGlyph = 9;
constexpr int kGlyphMargin = 4;

QRect glyphRect(const QRect& section) {
    return QRect(section.right() - kGlyph - kGlyphMargin, section.center().y() - kGlyph / 2, kGlyph, kGlyph);
}

} // namespace

ImportHeaderView::ImportHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ImportHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = glyphRect(rect);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, this);
}

QSize ImportHeaderView::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    size.rwidth() += kGlyph + 2 * kGlyphMargin;
    return size;
}
