#include "ui/card/CardPageIcons.h"

#include "ui/resources/IconShapes.h"
#include "ui/resources/Icons.h"

#include <QPainterPath>

#include <array>

using namespace IconShapes;

namespace CardPageIcons {

namespace {

enum class Look { Home, Work, Contact, Profile, Family, Holidays, Financial, Notes };

constexpr std::array<Look, 12> kPageLooks = {Look::Home,    Look::Work,     Look::Work,      Look::Work,
                                             Look::Contact, Look::Contact,  Look::Profile,   Look::Profile,
                                             Look::Family,  Look::Holidays, Look::Financial, Look::Notes};

void briefcase(QPainter& p) {
    QPainterPath grip;
    grip.addRoundedRect(QRectF(11, 5, 10, 8), 2.5, 2.5);
    grip.addRoundedRect(QRectF(13.5, 7.5, 5, 4), 1, 1);
    shaded(p, grip, QColor(110, 72, 40));
    QPainterPath body;
    body.addRoundedRect(QRectF(3.5, 10.5, 25, 18), 2.5, 2.5);
    shaded(p, body, QColor(168, 108, 58));
    p.setPen(QPen(QColor(120, 76, 40), 1.2));
    p.drawLine(QPointF(4, 17.5), QPointF(28, 17.5));
    p.setBrush(QColor(240, 200, 90));
    p.drawRoundedRect(QRectF(14, 15.5, 4, 4), 1, 1);
}

void letter(QPainter& p) {
    const QColor blue = Palette::blue;
    QPainterPath body;
    body.addRoundedRect(QRectF(3.5, 7.5, 25, 18), 2, 2);
    shaded(p, body, blue.lighter(165));
    p.setPen(QPen(blue.darker(110), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(4.5, 9);
    flap.lineTo(16, 18);
    flap.lineTo(27.5, 9);
    p.drawPath(flap);
}

void coins(QPainter& p) {
    const QColor gold(236, 180, 40);
    for (int i = 0; i < 3; ++i) {
        const qreal y = 20 - i * 5.5;
        QPainterPath side;
        side.addRoundedRect(QRectF(5.5, y, 21, 7), 3.5, 3.5);
        shaded(p, side, gold.darker(112));
        QPainterPath top;
        top.addEllipse(QRectF(5.5, y - 1.5, 21, 7));
        shaded(p, top, gold);
    }
}

void draw(QPainter& p, Look look) {
    switch (look) {
    case Look::Home:
        house(p, QRectF(3, 3, 26, 26), Palette::red);
        break;
    case Look::Work:
        briefcase(p);
        break;
    case Look::Contact:
        letter(p);
        break;
    case Look::Profile:
        person(p, QRectF(6, 3, 20, 26), Palette::blue);
        break;
    case Look::Family:
        person(p, QRectF(2, 9, 14, 19), Palette::orange);
        person(p, QRectF(12, 3, 18, 26), Palette::green);
        break;
    case Look::Holidays:
        calendar(p, QRectF(4, 4, 24, 24), QStringLiteral("7"));
        break;
    case Look::Financial:
        coins(p);
        break;
    case Look::Notes:
        break;
    }
}

QIcon makeIcon(Look look) {
    if (look == Look::Notes)
        return Icons::icon(Icons::Name::Notes);
    QIcon icon;
    for (int size : {16, 20, 24, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(size / 32.0, size / 32.0);
        draw(p, look);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon icon(int page) {
    if (page < 0 || page >= static_cast<int>(kPageLooks.size()))
        return {};
    static std::array<QIcon, 8> cache;
    const Look look = kPageLooks[static_cast<std::size_t>(page)];
    QIcon& icon = cache[static_cast<std::size_t>(look)];
    if (icon.isNull())
        icon = makeIcon(look);
    return icon;
}

} // namespace CardPageIcons
