/*
 * Draws the parts that icons are made of, as free functions painting on the caller's painter. Most
 * shapes build a path and hand it to shaded(), then stroke or fill their details over it. What is
 * painted later covers what came before, so the order of calls inside a function is its layering
 * from back to front. Some shapes use fixed canvas coordinates, the others are placed by the box,
 * or the centre and radius, they are given. Pen and brush stay as the last step left them, so each
 * shape sets its own before it draws.
 */
#include "ui/resources/IconShapes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

namespace IconShapes {

namespace {

// darker(150) divides the colour's brightness by 1.5, so white at 255 gets an outline of grey 170.
QPen outline(const QColor& colour, qreal width = 1.2) {
    return QPen(colour.darker(150), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

} // namespace

void shaded(QPainter& p, const QPainterPath& path, const QColor& colour) {
    // The gradient spans the path's own bounds, so a shape is shaded alike wherever it stands.
    // Near-white colours have little room to lighten: Palette::paper runs from pure white at the
    // top to itself at the bottom.
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.setPen(outline(colour));
    p.drawPath(path);
}

void document(QPainter& p, const QColor& colour, bool lines) {
    QPainterPath page;
    page.moveTo(6.5, 2.5);
    page.lineTo(20, 2.5);
    page.lineTo(26.5, 9);
    page.lineTo(26.5, 29.5);
    page.lineTo(6.5, 29.5);
    page.closeSubpath();
    p.setBrush(colour);
    // The outline is grey whatever the page colour, which is why the page does not go through
    // shaded().
    p.setPen(outline(Palette::grey.lighter(130)));
    p.drawPath(page);
    // The path is left open: the fill closes it by itself, while the pen draws just the two sides
    // of the fold. The diagonal already has its line from the page's outline.
    QPainterPath corner;
    corner.moveTo(20, 2.5);
    corner.lineTo(20, 9);
    corner.lineTo(26.5, 9);
    p.setBrush(colour.darker(112));
    p.drawPath(corner);
    if (!lines)
        return;
    p.setPen(QPen(Palette::grey.lighter(150), 1.5));
    // Four lines, at y 13, 17, 21 and 25.
    for (qreal y = 13; y <= 25; y += 4)
        p.drawLine(QPointF(10, y), QPointF(23, y));
}

void folderShape(QPainter& p, const QColor& colour, bool open) {
    QPainterPath back;
    back.moveTo(2.5, 7);
    back.quadTo(2.5, 5, 4.5, 5);
    // The tab's top lies at y 5 and the rest of the back starts at y 8, which leaves the tab
    // standing out on the left.
    back.lineTo(11.5, 5);
    back.lineTo(14, 8);
    back.lineTo(27.5, 8);
    back.quadTo(29.5, 8, 29.5, 10);
    back.lineTo(29.5, 26);
    back.quadTo(29.5, 27.5, 28, 27.5);
    back.lineTo(4, 27.5);
    back.quadTo(2.5, 27.5, 2.5, 26);
    back.closeSubpath();
    // The darker back goes first, so that it shows only where the front leaves it uncovered.
    shaded(p, back, colour.darker(112));
    QPainterPath front;
    // The open front leans to the right: its top edge runs from 6 to 31 and its bottom edge from
    // 2.5 to 28. Open or closed, the front ends at y 27.5, level with the back.
    if (open) {
        front.moveTo(6, 13);
        front.lineTo(31, 13);
        front.lineTo(28, 27.5);
        front.lineTo(2.5, 27.5);
        front.closeSubpath();
    } else {
        front = rounded(QRectF(2.5, 11.5, 27, 16), 1.8);
    }
    shaded(p, front, colour);
}

void floppy(QPainter& p) {
    QPainterPath body;
    body.moveTo(4.5, 3.5);
    body.lineTo(24, 3.5);
    body.lineTo(28.5, 8);
    body.lineTo(28.5, 28.5);
    body.lineTo(4.5, 28.5);
    body.closeSubpath();
    shaded(p, body, Palette::blue);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::paper);
    // The shutter starts at the body's top edge, 3.5, and the label further down ends at 17 + 11.5
    // = 28.5, the body's bottom edge, so both look set into the disk.
    p.drawRect(QRectF(9, 3.5, 13, 8));
    p.setBrush(Palette::blue.darker(140));
    p.drawRect(QRectF(17, 5, 3, 5));
    p.setBrush(Palette::paper);
    p.drawRoundedRect(QRectF(8, 17, 17, 11.5), 1, 1);
    p.setPen(QPen(Palette::grey.lighter(150), 1.2));
    p.drawLine(QPointF(11, 21), QPointF(22, 21));
    p.drawLine(QPointF(11, 24.5), QPointF(22, 24.5));
}

void envelope(QPainter& p, const QRectF& box) {
    shaded(p, rounded(box, 1.5), Palette::paper.darker(104));
    p.setPen(outline(Palette::grey.lighter(140)));
    // Without this the open flap path would be filled as a triangle; only its two lines are
    // wanted. They meet at 60 percent of the height, 12 below the top in a box 20 high.
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(box.topLeft() + QPointF(1, 1));
    flap.lineTo(box.center().x(), box.top() + box.height() * 0.6);
    flap.lineTo(box.topRight() + QPointF(-1, 1));
    p.drawPath(flap);
}

void globe(QPainter& p, const QRectF& box) {
    // The light sits up and to the left of the middle: in a box 30 wide it moves 6 each way and
    // fades out over a radius of 21. Beyond that radius the gradient keeps its last colour.
    QRadialGradient g(box.center() - QPointF(box.width() / 5, box.height() / 5), box.width() * 0.7);
    g.setColorAt(0, Palette::blue.lighter(160));
    g.setColorAt(1, Palette::blue);
    p.setBrush(g);
    p.setPen(outline(Palette::blue));
    p.drawEllipse(box);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.1));
    p.setBrush(Qt::NoBrush);
    // The inner ellipse is a meridian: 28 percent off each side leaves 44 percent of the width, 11
    // in a box 25 wide. The 0.5 keeps these lines off the rim.
    p.drawEllipse(box.adjusted(box.width() * 0.28, 0.5, -box.width() * 0.28, -0.5));
    p.drawLine(QPointF(box.center().x(), box.top() + 0.5), QPointF(box.center().x(), box.bottom() - 0.5));
    p.drawLine(QPointF(box.left() + 0.5, box.center().y()), QPointF(box.right() - 0.5, box.center().y()));
}

void person(QPainter& p, const QRectF& box, const QColor& colour) {
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath body;
    body.moveTo(box.left(), box.bottom());
    // Both control points lie at half height, but a cubic curve only gets three quarters of the
    // way to them, so the shoulders peak at 62.5 percent of the height from the top: 20 in a box
    // 32 high.
    body.cubicTo(box.left(), box.top() + h * 0.5, box.right(), box.top() + h * 0.5, box.right(), box.bottom());
    body.closeSubpath();
    shaded(p, body, colour);
    shaded(
        p,
        [&] {
            QPainterPath head;
            // The width gives both sides, so the head stays round in a tall box; 0.27 + 0.46 +
            // 0.27 centres it.
            head.addEllipse(QRectF(box.left() + w * 0.27, box.top(), w * 0.46, w * 0.46));
            return head;
        }(),
        QColor(240, 196, 160));
}

void card(QPainter& p, const QRectF& box) {
    shaded(p, rounded(box, 2), Palette::paper);
    person(p, QRectF(box.left() + 3, box.top() + 3, box.height() * 0.55, box.height() - 6), Palette::blue);
    p.setPen(QPen(Palette::grey.lighter(140), 1.5));
    // The 6 is the 3 pixel margin left of the person plus a gap of 3 to its right.
    const qreal x0 = box.left() + box.height() * 0.55 + 6;
    for (int i = 0; i < 3; ++i) {
        // The first line lies 5 below the top and the last 5 above the bottom, with one midway: 5,
        // 10 and 15 in a box 20 high.
        const qreal y = box.top() + 5 + i * (box.height() - 10) / 2.0;
        p.drawLine(QPointF(x0, y), QPointF(box.right() - 3, y));
    }
}

void picture(QPainter& p, const QRectF& box) {
    shaded(p, rounded(box, 1.5), Palette::paper);
    const QRectF inner = box.adjusted(2.5, 2.5, -2.5, -2.5);
    QLinearGradient sky(inner.topLeft(), inner.bottomLeft());
    sky.setColorAt(0, QColor(120, 180, 240));
    sky.setColorAt(1, QColor(200, 230, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(inner);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(
        QRectF(inner.right() - inner.width() * 0.35, inner.top() + 1.5, inner.width() * 0.22, inner.width() * 0.22));
    // The heights are fractions measured from the top, so the smaller one is the higher hill. With
    // an inner area of 25 by 20 the line climbs to (8.75, 9), dips to (15, 15), rises to (18.75,
    // 12) and falls to the corner.
    QPainterPath hills;
    hills.moveTo(inner.bottomLeft());
    hills.lineTo(inner.left() + inner.width() * 0.35, inner.top() + inner.height() * 0.45);
    hills.lineTo(inner.left() + inner.width() * 0.6, inner.top() + inner.height() * 0.75);
    hills.lineTo(inner.left() + inner.width() * 0.75, inner.top() + inner.height() * 0.6);
    hills.lineTo(inner.bottomRight());
    hills.closeSubpath();
    p.setBrush(Palette::green);
    p.drawPath(hills);
}

void magnifier(QPainter& p, const QRectF& box) {
    const qreal d = box.width() * 0.62;
    const QRectF lens(box.left(), box.top(), d, d);
    p.setPen(QPen(Palette::ink, box.width() * 0.14, Qt::SolidLine, Qt::RoundCap));
    // The handle starts about 0.54 d from the lens centre, just past the radius of 0.5 d. The rim
    // is drawn afterwards and covers the joint.
    p.drawLine(lens.center() + QPointF(d * 0.38, d * 0.38), box.bottomRight());
    p.setBrush(QColor(210, 232, 255, 220));
    p.setPen(QPen(Palette::grey.darker(110), box.width() * 0.09));
    p.drawEllipse(lens);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // glint runs from 100 to 170 degrees, at the upper left.
    p.drawArc(lens.adjusted(d * 0.2, d * 0.2, -d * 0.2, -d * 0.2), 100 * 16, 70 * 16);
}

void gear(QPainter& p, const QRectF& box, const QColor& colour) {
    QPainterPath teeth;
    const QPointF c = box.center();
    const qreal outer = box.width() / 2;
    const qreal inner = outer * 0.74;
    // Sixteen flats make eight teeth, even ones on the outer radius and odd ones on the inner. The
    // flats are 22.5 degrees apart and reach about 9.7 degrees to either side, which leaves some 3
    // degrees for the flank between them.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        const qreal r = (i % 2 == 0) ? outer : inner;
        const QPointF a1 = c + QPointF(r * qCos(a - 0.17), r * qSin(a - 0.17));
        const QPointF a2 = c + QPointF(r * qCos(a + 0.17), r * qSin(a + 0.17));
        if (i == 0)
            teeth.moveTo(a1);
        else
            teeth.lineTo(a1);
        teeth.lineTo(a2);
    }
    teeth.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, outer * 0.3, outer * 0.3);
    // The hole is cut out of the path rather than painted over, so whatever lies beneath shows
    // through it.
    shaded(p, teeth.subtracted(hole), colour);
}

void printer(QPainter& p) {
    // Back to front: the body covers the lower 2 pixels of the sheet going in, and the sheet
    // coming out lies over the body from y 19.5.
    shaded(p, rounded(QRectF(9, 3.5, 14, 10), 0.5), Palette::paper);
    shaded(p, rounded(QRectF(3.5, 11.5, 25, 12), 2.5), Palette::grey.lighter(130));
    shaded(p, rounded(QRectF(8.5, 19.5, 15, 9), 0.5), Palette::paper);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::green);
    p.drawEllipse(QRectF(23, 14.5, 3, 3));
}

void scissors(QPainter& p) {
    p.setPen(QPen(Palette::grey.darker(120), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Each blade runs from one side at the top to the ring on the other side; they cross at x 16,
    // about y 14. The rings come last and cover the blade ends.
    p.drawLine(QPointF(9, 3), QPointF(20.5, 21));
    p.drawLine(QPointF(23, 3), QPointF(11.5, 21));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::red, 2.6));
    p.drawEllipse(QRectF(4, 20, 8, 8));
    p.drawEllipse(QRectF(20, 20, 8, 8));
}

void clipboard(QPainter& p) {
    shaded(p, rounded(QRectF(5.5, 4.5, 21, 25), 2), QColor(190, 140, 90));
    p.setPen(outline(Palette::paper));
    p.setBrush(Palette::paper);
    p.drawRect(QRectF(8.5, 8.5, 15, 18));
    // The clip goes over the board's top edge, from y 2.5 to 7.5, and ends 1 above the sheet.
    shaded(p, rounded(QRectF(11, 2.5, 10, 5), 1.5), Palette::grey.lighter(120));
}

void pencil(QPainter& p, const QRectF& box) {
    // The turn and shift are undone by restore(), so the caller's coordinates survive.
    p.save();
    p.translate(box.center());
    p.rotate(45);
    // The pencil is laid out along the x axis with its tip at the negative end, which the 45
    // degree turn points to the upper left. A box of 16 gives a length of 20, still within the
    // box's diagonal of about 22.6.
    const qreal len = box.width() * 1.25;
    const qreal w = box.width() * 0.26;
    QPainterPath body = rounded(QRectF(-len / 2 + w, -w / 2, len - w * 1.6, w), 0.8);
    shaded(p, body, Palette::orange);
    QPainterPath tip;
    tip.moveTo(-len / 2 + w, -w / 2);
    tip.lineTo(-len / 2, 0);
    tip.lineTo(-len / 2 + w, w / 2);
    tip.closeSubpath();
    p.setBrush(QColor(240, 215, 170));
    p.setPen(outline(QColor(200, 170, 120), 0.9));
    p.drawPath(tip);
    // The rubber starts 0.9 w before the end while the body stops 0.6 w before it, so they overlap
    // and no gap shows.
    shaded(p, rounded(QRectF(len / 2 - w * 0.9, -w / 2, w * 0.9, w), 0.8), Palette::red.lighter(120));
    p.restore();
}

void house(QPainter& p, const QRectF& box, const QColor& roof) {
    const qreal w = box.width();
    const qreal h = box.height();
    // The walls begin at 45 percent of the height and the roof, painted later, reaches down to 50,
    // so it covers their top edge.
    shaded(p, rounded(QRectF(box.left() + w * 0.16, box.top() + h * 0.45, w * 0.68, h * 0.55), 0.8),
           QColor(238, 226, 200));
    QPainterPath top;
    top.moveTo(box.left(), box.top() + h * 0.5);
    top.lineTo(box.center().x(), box.top());
    top.lineTo(box.right(), box.top() + h * 0.5);
    top.closeSubpath();
    shaded(p, top, roof);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 95, 55));
    p.drawRect(QRectF(box.center().x() - w * 0.1, box.top() + h * 0.68, w * 0.2, h * 0.32));
}

void star(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Starting at -90 degrees puts the first point at the top, as y grows downwards. Steps of
        // 36 degrees alternate tip and notch: radius 10 gives notches at 4.5.
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal r = (i % 2 == 0) ? radius : radius * 0.45;
        const QPointF pt = centre + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    shaded(p, path, colour);
}

void heart(QPainter& p, const QRectF& box, const QColor& colour) {
    QPainterPath path;
    const qreal w = box.width();
    const qreal h = box.height();
    // Two mirrored curves, from the bottom tip up to the notch at 28 percent and back. Their
    // control points lie partly outside the box, but the curves only lean towards them and stay
    // inside.
    path.moveTo(box.center().x(), box.bottom());
    path.cubicTo(box.left() - w * 0.1, box.top() + h * 0.55, box.left() + w * 0.1, box.top() - h * 0.15,
                 box.center().x(), box.top() + h * 0.28);
    path.cubicTo(box.right() - w * 0.1, box.top() - h * 0.15, box.right() + w * 0.1, box.top() + h * 0.55,
                 box.center().x(), box.bottom());
    shaded(p, path, colour);
}

void calendar(QPainter& p, const QRectF& box, const QString& day) {
    shaded(p, rounded(box, 2), Palette::paper);
    QPainterPath band = rounded(QRectF(box.left(), box.top(), box.width(), box.height() * 0.3), 2);
    shaded(p, band, Palette::red);
    QFont f = p.font();
    // A pixel size keeps the number in proportion to the box whatever the screen's resolution: 13
    // for a box 27 high. The font stays set on the painter afterwards.
    f.setPixelSize(int(box.height() * 0.5));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Palette::ink);
    p.drawText(QRectF(box.left(), box.top() + box.height() * 0.3, box.width(), box.height() * 0.7), Qt::AlignCenter,
               day);
}

void speechBubble(QPainter& p, const QRectF& box, const QColor& colour) {
    QPainterPath path = rounded(QRectF(box.left(), box.top(), box.width(), box.height() * 0.75), 4);
    QPainterPath tail;
    // The tail starts at 70 percent of the height and the bubble ends at 75. That overlap lets
    // united() merge them into one outline with no line across the joint.
    tail.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.7);
    tail.lineTo(box.left() + box.width() * 0.2, box.bottom());
    tail.lineTo(box.left() + box.width() * 0.48, box.top() + box.height() * 0.7);
    tail.closeSubpath();
    shaded(p, path.united(tail), colour);
}

void padlock(QPainter& p, const QRectF& box) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::grey, box.width() * 0.14));
    const qreal w = box.width();
    // The upper half of an ellipse 70 percent of the box high ends at 35 percent, where the two
    // straight legs take over. They run to 50 percent, and the body, starting at 45, hides their
    // ends.
    p.drawArc(QRectF(box.left() + w * 0.22, box.top(), w * 0.56, box.height() * 0.7), 0, 180 * 16);
    p.drawLine(QPointF(box.left() + w * 0.22, box.top() + box.height() * 0.35),
               QPointF(box.left() + w * 0.22, box.top() + box.height() * 0.5));
    p.drawLine(QPointF(box.right() - w * 0.22, box.top() + box.height() * 0.35),
               QPointF(box.right() - w * 0.22, box.top() + box.height() * 0.5));
    shaded(p, rounded(QRectF(box.left(), box.top() + box.height() * 0.45, w, box.height() * 0.55), 1.5),
           QColor(230, 180, 40));
}

void flagShape(QPainter& p, const QColor& colour, int pattern) {
    p.setPen(QPen(Palette::ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 3.5), QPointF(6, 29));
    QPainterPath cloth;
    cloth.moveTo(7, 4.5);
    cloth.cubicTo(13, 2.5, 18, 7.5, 27.5, 5);
    cloth.lineTo(27.5, 18);
    cloth.cubicTo(18, 20.5, 13, 15.5, 7, 17.5);
    cloth.closeSubpath();
    shaded(p, cloth, colour);
    if (pattern == 0)
        return;
    p.save();
    // The band is drawn 21 wide, slightly past the cloth, and the clip trims it to the cloth's
    // edge. restore() then lifts the clip.
    p.setClipPath(cloth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    if (pattern == 1) { // a white band across
        p.drawRect(QRectF(7, 9.5, 21, 3.5));
    } else { // a white dot
        p.drawEllipse(QRectF(13.5, 7, 7.5, 7.5));
    }
    p.restore();
}

void arrow(QPainter& p, const QRectF& box, int direction, const QColor& colour, bool bar) {
    p.save();
    p.translate(box.center());
    // The shape is drawn once, pointing right about the origin, and turned into place. Positive
    // angles turn clockwise on screen, so -90 points up; a direction outside 1 to 3 leaves it
    // pointing right.
    p.rotate(direction == 1 ? 180 : direction == 2 ? -90 : direction == 3 ? 90 : 0);
    const qreal s = std::min(box.width(), box.height()) / 2;
    QPainterPath path;
    path.moveTo(s * 0.95, 0);
    path.lineTo(s * 0.05, -s * 0.85);
    path.lineTo(s * 0.05, -s * 0.38);
    path.lineTo(-s * 0.8, -s * 0.38);
    path.lineTo(-s * 0.8, s * 0.38);
    path.lineTo(s * 0.05, s * 0.38);
    path.lineTo(s * 0.05, s * 0.85);
    path.closeSubpath();
    // The bar variant replaces the shafted arrow by a plain triangle ending at 0.45 s, with the
    // bar from 0.55 s to 0.87 s. Both are in one path, so they turn and shade together.
    if (bar) {
        path = QPainterPath();
        path.moveTo(s * 0.45, 0);
        path.lineTo(-s * 0.6, -s * 0.85);
        path.lineTo(-s * 0.6, s * 0.85);
        path.closeSubpath();
        path.addRoundedRect(QRectF(s * 0.55, -s * 0.85, s * 0.32, s * 1.7), 1, 1);
    }
    shaded(p, path, colour);
    p.restore();
}

void roundSign(QPainter& p, const QRectF& box, char mark, const QColor& colour) {
    QRadialGradient g(box.center() - QPointF(box.width() / 5, box.height() / 5), box.width() * 0.75);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.setPen(outline(colour, box.width() / 16));
    p.drawEllipse(box);
    const QPointF c = box.center();
    const qreal r = box.width() / 2;
    // Mark sizes follow the radius: the default badge box of 15 gives r 7.5 and strokes 2.4 wide.
    // With the round cap, drawPoint() makes a round dot of that width.
    p.setPen(QPen(Qt::white, r * 0.32, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (mark) {
    case '+':
        p.drawLine(c - QPointF(r * 0.5, 0), c + QPointF(r * 0.5, 0));
        p.drawLine(c - QPointF(0, r * 0.5), c + QPointF(0, r * 0.5));
        break;
    case '-':
        p.drawLine(c - QPointF(r * 0.5, 0), c + QPointF(r * 0.5, 0));
        break;
    case 'x':
        p.drawLine(c - QPointF(r * 0.4, r * 0.4), c + QPointF(r * 0.4, r * 0.4));
        // The negative y offset mirrors the first stroke, so this one runs from lower left to
        // upper right.
        p.drawLine(c - QPointF(r * 0.4, -r * 0.4), c + QPointF(r * 0.4, -r * 0.4));
        break;
    case 'v': {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-r * 0.45, 0));
        tick.lineTo(c + QPointF(-r * 0.1, r * 0.38));
        tick.lineTo(c + QPointF(r * 0.48, -r * 0.38));
        p.drawPath(tick);
        break;
    }
    case '!':
        p.drawLine(c - QPointF(0, r * 0.5), c + QPointF(0, r * 0.12));
        p.drawPoint(c + QPointF(0, r * 0.5));
        break;
    case 'i':
        p.drawPoint(c - QPointF(0, r * 0.5));
        p.drawLine(c - QPointF(0, r * 0.1), c + QPointF(0, r * 0.5));
        break;
    case '?': {
        QPainterPath q;
        q.moveTo(c + QPointF(-r * 0.35, -r * 0.25));
        q.cubicTo(c + QPointF(-r * 0.35, -r * 0.7), c + QPointF(r * 0.4, -r * 0.7), c + QPointF(r * 0.35, -r * 0.25));
        // The hook ends at 0.18 r below the centre, which leaves a gap before the dot at 0.55 r.
        q.cubicTo(c + QPointF(r * 0.3, r * 0.02), c + QPointF(0, 0), c + QPointF(0, r * 0.18));
        p.drawPath(q);
        p.drawPoint(c + QPointF(0, r * 0.55));
        break;
    }
    case '*':
        star(p, c, r * 0.65, QColor(255, 230, 90));
        break;
    // An unknown mark leaves a plain disc.
    default:
        break;
    }
}

void badge(QPainter& p, char mark, const QColor& colour, const QRectF& box) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    // A nearly white rim, 1 wider than the sign on each side, sets the badge off from the picture;
    // draw the base shape first.
    p.drawEllipse(box.adjusted(-1, -1, 1, 1));
    roundSign(p, box, mark, colour);
}

} // namespace IconShapes
