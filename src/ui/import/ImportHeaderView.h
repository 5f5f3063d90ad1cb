#pragma once

#include <QHeaderView>

// The grid's column headers, each with a drop-down glyph on its right: a click opens the menu of
// targets.
class ImportHeaderView final : public QHeaderView {
    Q_OBJECT
public:
    explicit ImportHeaderView(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
