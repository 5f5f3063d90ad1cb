/*
 * Paints small pictures in code, so no image files are needed: two magnifying glasses, one of them
 * over a faded contact card, and a dotted frame of a requested size. The drawing helpers work from
 * back to front on a shared painter and each sets the pen and brush it needs, so the order of
 * calls decides what covers what. The two fixed pictures are drawn once and kept; a frame is drawn
 * anew on each call.
 */
#include "ui/card/EmptyCardPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace EmptyCardPictures {

namespace {

const QColor kInk(52, 58, 70);
const QColor kRim(96, 110, 132);
const QColor kGlass(196, 224, 250);
const QColor kHandle(120, 74, 40);

QImage canvas(int width, int height) {
    // The format has no alpha channel, so these pictures bring their own white background.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void shadow(QPainter& p, const QRectF& box) {
    QRadialGradient g(box.center(), box.width() / 2);
    g.setColorAt(0, QColor(0, 0, 0, 40));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    // The gradient is a circle as wide as the box; scaling about the centre flattens it into an
    // ellipse. For a box of 66 by 14 the factor is 14/66, about 0.21, so a circle 66 high ends up
    // 14 high. The restore below keeps the scaling away from later drawing.
    p.translate(box.center());
    p.scale(1, box.height() / box.width());
    p.translate(-box.center());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(box.left(), box.center().y() - box.width() / 2, box.width(), box.width()));
    p.restore();
}

void handle(QPainter& p, const QPointF& from, const QPointF& to, qreal thickness) {
    QLinearGradient g(from, to);
    g.setColorAt(0, kHandle.lighter(135));
    g.setColorAt(1, kHandle);
    p.setPen(QPen(QBrush(g), thickness, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // The metal collar between the handle and the rim.
    const QPointF collarEnd = from + (to - from) * 0.22;
    // Slightly thicker than the handle, so it covers the handle's edges, and flat at the ends, so
    // it stops exactly at 22 percent of the length.
    p.setPen(QPen(kRim.lighter(120), thickness * 1.08, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, collarEnd);
}

void lens(QPainter& p, const QPointF& centre, qreal radius) {
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QRadialGradient glass(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    QColor inner = kGlass.lighter(112);
    // Both glass colours are translucent, which lets whatever was painted before show through the
    // lens.
    inner.setAlpha(150);
    QColor outer = kGlass;
    outer.setAlpha(190);
    glass.setColorAt(0, inner);
    glass.setColorAt(1, outer);
    p.setBrush(glass);
    QLinearGradient rim(box.topLeft(), box.bottomRight());
    rim.setColorAt(0, kRim.lighter(140));
    rim.setColorAt(1, kRim.darker(120));
    p.setPen(QPen(QBrush(rim), radius * 0.2));
    p.drawEllipse(box);
    // A glint on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 220), radius * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const qreal inset = radius * 0.34;
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this arc
    // runs from 105 to 165 degrees, at the upper left.
    p.drawArc(box.adjusted(inset, inset, -inset, -inset), 105 * 16, 60 * 16);
}

// A magnifying glass whose lens is centred on `centre`, its handle reaching `handleEnd`.
void magnifier(QPainter& p, const QPointF& centre, qreal radius, const QPointF& handleEnd) {
    // A vector of length 1 from the lens towards the handle's end. The two points must differ, or
    // the division is by zero.
    const QPointF direction = (handleEnd - centre) / std::hypot(handleEnd.x() - centre.x(), handleEnd.y() - centre.y());
    // The handle is drawn first and starts under the rim. With radius 27 the rim, a stroke 5.4
    // wide, covers 24.3 to 29.7 from the centre, and the handle starts at 28.35.
    handle(p, centre + direction * radius * 1.05, handleEnd, radius * 0.34);
    lens(p, centre, radius);
}

// A contact card drawn in light, washed-out colours: the thing being looked for.
void fadedCard(QPainter& p, const QRectF& box) {
    p.setPen(QPen(QColor(200, 206, 214), 1.5));
    QLinearGradient paper(box.topLeft(), box.bottomLeft());
    paper.setColorAt(0, QColor(253, 253, 252));
    paper.setColorAt(1, QColor(241, 243, 246));
    p.setBrush(paper);
    p.drawRoundedRect(box, 7, 7);
    const QRectF band(box.left() + 1, box.top() + 1, box.width() - 2, box.height() * 0.2);
    QPainterPath top;
    top.addRoundedRect(band, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 228, 246));
    p.drawPath(top);
    // The photo corner with a person's outline.
    const QRectF photo(box.left() + 10, band.bottom() + 9, box.width() * 0.26, box.height() * 0.48);
    p.setBrush(QColor(232, 236, 242));
    p.drawRoundedRect(photo, 3, 3);
    p.setBrush(QColor(196, 208, 224));
    const qreal head = photo.width() * 0.36;
    p.drawEllipse(QRectF(photo.center().x() - head / 2, photo.top() + photo.height() * 0.16, head, head));
    // Only the upper half of the ellipse is filled, as shoulders. It spans 60 to 95 percent of the
    // photo's height, so it stays inside the frame although the full ellipse would not.
    p.drawChord(QRectF(photo.left() + photo.width() * 0.14, photo.top() + photo.height() * 0.6, photo.width() * 0.72,
                       photo.height() * 0.7),
                0, 180 * 16);
    // Lines of text.
    p.setPen(QPen(QColor(208, 214, 222), 3, Qt::SolidLine, Qt::RoundCap));
    const qreal x0 = photo.right() + 10;
    for (int i = 0; i < 4; ++i) {
        const qreal y = photo.top() + 5 + i * photo.height() / 4.0;
        // Every second line ends earlier by 15 percent of the card's width, like uneven text.
        const qreal x1 = box.right() - 12 - (i % 2) * box.width() * 0.15;
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
    }
}

QImage drawJ1() {
    QImage image = canvas(166, 122);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The card comes first, so that the lens, painted last, lies over its right-hand part.
    fadedCard(p, QRectF(6.5, 10.5, 128, 88));
    shadow(p, QRectF(96, 104, 66, 14));
    magnifier(p, QPointF(104, 58), 27, QPointF(155, 108));
    return image;
}

QImage drawJ2() {
    QImage image = canvas(122, 104);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    shadow(p, QRectF(30, 86, 86, 16));
    magnifier(p, QPointF(48, 42), 31, QPointF(110, 94));
    return image;
}

} // namespace

const QImage& j1() {
    // Drawn on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QImage image = drawJ1();
    return image;
}

const QImage& j2() {
    static const QImage image = drawJ2();
    return image;
}

QImage builtIn(int number) {
    if (number == 1)
        return j1();
    if (number == 2)
        return j2();
    // Any other number gives a null image, which callers can test with isNull.
    return {};
}

QImage placeholder(const QSize& size) {
    // An image without width or height would be null, so such a size gets one transparent pixel
    // instead.
    if (size.width() <= 0 || size.height() <= 0) {
        QImage dot(1, 1, QImage::Format_ARGB32);
        dot.fill(Qt::transparent);
        return dot;
    }
    QImage box(size, QImage::Format_ARGB32);
    box.fill(Qt::transparent);
    QPainter p(&box);
    QPen dotted(QColor(128, 128, 128), 1, Qt::DotLine);
    p.setPen(dotted);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height. For a size of
    // 30 by 20 the rectangle is 29 by 19, which keeps the right and bottom edges inside the image.
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return box;
}

} // namespace EmptyCardPictures
