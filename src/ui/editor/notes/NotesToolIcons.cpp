#include "ui/editor/notes/NotesToolIcons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace NotesToolIcons {

namespace {

constexpr int kSize = 16;
const QColor kInk(52, 58, 70);

QPixmap canvas() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon alignment(Qt::Alignment alignment) {
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    const int widths[] = {14, 9, 14, 7};
    for (int line = 0; line < 4; ++line) {
        const int width = alignment.testFlag(Qt::AlignJustify) ? 14 : widths[line];
        int left = 1;
        if (alignment.testFlag(Qt::AlignHCenter))
            left = (kSize - width) / 2;
        else if (alignment.testFlag(Qt::AlignRight))
            left = kSize - 1 - width;
        painter.fillRect(left, 2 + line * 4, width, 2, kInk);
    }
    return QIcon(pixmap);
}

QIcon textColour(const QColor& colour) {
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRect(0, -1, kSize, 13), Qt::AlignCenter, QStringLiteral("A"));
    painter.fillRect(1, 12, kSize - 2, 4, colour.isValid() ? colour : QColor(Qt::black));
    return QIcon(pixmap);
}

QIcon background(const QColor& colour) {
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setPen(kInk);
    painter.setBrush(colour.isValid() ? colour : QColor(Qt::white));
    painter.drawRect(2, 1, 11, 13);
    painter.setPen(QColor(kInk.red(), kInk.green(), kInk.blue(), 110));
    for (int y = 4; y <= 10; y += 3)
        painter.drawLine(4, y, 11, y);
    return QIcon(pixmap);
}

} // namespace NotesToolIcons
