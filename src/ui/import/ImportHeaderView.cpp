/*
 * Paints horizontal column headers that keep their right end free for a down arrow. Sizing and
 * painting reserve the same strip, kGlyph + 2 * kGlyphMargin = 17 pixels, so a section sized to
 * its contents keeps the width its caption asked for. The caption itself is left to QHeaderView.
 */
#include "ui/import/ImportHeaderView.h"

#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int kGlyph = 9;
constexpr int kGlyphMargin = 4;

// A section from x 0 to 99 gets its arrow at 86 to 94, inside the strip from 83 to 99 that
// paintSection() clears.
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
    // The caption is cut short before the glyph's strip, which gets the section's plain background.
    const QRect strip(rect.right() - kGlyph - 2 * kGlyphMargin + 1, rect.top(), kGlyph + 2 * kGlyphMargin,
                      rect.height());
    QStyleOptionHeader plain;
    initStyleOption(&plain);
    plain.rect = strip;
    plain.section = logicalIndex;
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &plain, painter, this);
    painter->restore();
    painter->save();
    // The narrowed rectangle makes the base class cut the caption off left of the strip.
    QHeaderView::paintSection(painter, rect.adjusted(0, 0, -strip.width(), 0), logicalIndex);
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
