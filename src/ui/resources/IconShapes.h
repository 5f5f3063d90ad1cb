#pragma once

#include <QColor>
#include <QPainter>

// Drawing pieces of the program's pictures, all on a 32 x 32 canvas: each icon is a base shape with
// at most one badge, in one palette and one outline weight, so the whole set looks alike.
namespace IconShapes {

namespace Palette {
inline const QColor blue(59, 125, 216);
inline const QColor green(58, 157, 58);
inline const QColor red(217, 69, 59);
inline const QColor orange(236, 140, 34);
inline const QColor folder(242, 193, 78);
inline const QColor paper(252, 252, 250);
inline const QColor grey(107, 114, 128);
inline const QColor ink(52, 58, 70);
} // namespace Palette

// A fill with a soft top-to-bottom shade and a darker outline of the same colour.
void shaded(QPainter& p, const QPainterPath& path, const QColor& colour);

void document(QPainter& p, const QColor& colour = Palette::paper, bool lines = true);
void folderShape(QPainter& p, const QColor& colour, bool open = false);
void floppy(QPainter& p);
void envelope(QPainter& p, const QRectF& box);
void globe(QPainter& p, const QRectF& box);
void person(QPainter& p, const QRectF& box, const QColor& colour);
void card(QPainter& p, const QRectF& box);
void picture(QPainter& p, const QRectF& box);
void magnifier(QPainter& p, const QRectF& box);
void gear(QPainter& p, const QRectF& box, const QColor& colour);
void printer(QPainter& p);
void scissors(QPainter& p);
void clipboard(QPainter& p);
void pencil(QPainter& p, const QRectF& box);
void house(QPainter& p, const QRectF& box, const QColor& roof);
void star(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour);
void heart(QPainter& p, const QRectF& box, const QColor& colour);
void calendar(QPainter& p, const QRectF& box, const QString& day);
void speechBubble(QPainter& p, const QRectF& box, const QColor& colour);
void padlock(QPainter& p, const QRectF& box);
void flagShape(QPainter& p, const QColor& colour, int pattern);

// Arrows: direction 0 right, 1 left, 2 up, 3 down; `bar` adds the stop bar of first/last.
void arrow(QPainter& p, const QRectF& box, int direction, const QColor& colour, bool bar = false);

// A round badge in the lower right corner: '+', '-', 'x', '?', '!', 'i', '*' or a tick 'v'.
void badge(QPainter& p, char mark, const QColor& colour, const QRectF& box = QRectF(17, 17, 15, 15));
void roundSign(QPainter& p, const QRectF& box, char mark, const QColor& colour);

} // namespace IconShapes
