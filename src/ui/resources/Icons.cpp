#include "ui/resources/Icons.h"

#include "ui/resources/IconShapes.h"

#include <QHash>
#include <QPainterPath>

#include <functional>

using namespace IconShapes;

namespace Icons {

namespace {

using Draw = std::function<void(QPainter&)>;

QPixmap render(const Draw& draw, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return pixmap;
}

QIcon makeIcon(const Draw& draw, bool large = false) {
    QIcon icon;
    for (int size : {16, 20, 24, 32, 48, 64})
        icon.addPixmap(render(draw, size));
    if (large) // the window and splash picture
        for (int size : {128, 256})
            icon.addPixmap(render(draw, size));
    return icon;
}

QIcon cached(int key, const Draw& draw, bool large = false) {
    static QHash<int, QIcon> cache;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, makeIcon(draw, large));
    return *it;
}

// Folder colours: 20 hues, reused by each group of twenty icons.
QColor folderColour(int n) {
    static const QColor colours[] = {
        Palette::folder,       QColor(86, 146, 224),  QColor(84, 178, 92),  QColor(226, 88, 76),
        QColor(160, 110, 210), QColor(240, 150, 60),  QColor(58, 170, 170), QColor(232, 112, 168),
        QColor(150, 150, 160), QColor(120, 90, 60),   QColor(200, 200, 70), QColor(40, 90, 160),
        QColor(30, 120, 70),   QColor(160, 40, 50),   QColor(90, 60, 150),  QColor(250, 200, 150),
        QColor(130, 200, 240), QColor(170, 220, 130), QColor(90, 100, 110), QColor(210, 170, 110)};
    return colours[n % 20];
}

QColor flagColour(int n) {
    return folderColour((n * 7 + 3) % 20);
}

void folderEmblem(QPainter& p, int group) {
    switch (group) {
    case 1:
        star(p, QPointF(16, 19.5), 5.5, QColor(255, 236, 120));
        break;
    case 2:
        heart(p, QRectF(11.5, 14.5, 9, 9), QColor(240, 90, 110));
        break;
    case 3:
        person(p, QRectF(11.5, 13.5, 9, 11.5), QColor(250, 250, 250));
        break;
    default:
        break;
    }
}

Draw withBadge(const Draw& base, char mark, const QColor& colour) {
    return [base, mark, colour](QPainter& p) {
        base(p);
        badge(p, mark, colour);
    };
}

Draw folderBase() {
    return [](QPainter& p) { folderShape(p, Palette::folder); };
}
Draw cardBase() {
    return [](QPainter& p) { card(p, QRectF(2.5, 6.5, 26, 19)); };
}
Draw pictureBase() {
    return [](QPainter& p) { picture(p, QRectF(2.5, 4.5, 26, 22)); };
}
Draw arrowDraw(int direction, const QColor& colour, bool bar = false) {
    return [=](QPainter& p) { arrow(p, QRectF(4, 4, 24, 24), direction, colour, bar); };
}
Draw sign(char mark, const QColor& colour) {
    return [=](QPainter& p) { roundSign(p, QRectF(3, 3, 26, 26), mark, colour); };
}

Draw viewDraw(bool vertical) {
    return [vertical](QPainter& p) {
        QPainterPath frame;
        frame.addRoundedRect(QRectF(3.5, 4.5, 25, 23), 2, 2);
        shaded(p, frame, Palette::paper);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::blue);
        p.drawRect(QRectF(4.2, 5.2, 23.6, 4));
        p.setBrush(Palette::folder);
        if (vertical) {
            p.drawRect(QRectF(6, 11, 20, 6));
            p.setBrush(Palette::blue.lighter(160));
            p.drawRect(QRectF(6, 19, 20, 6.5));
        } else {
            p.drawRect(QRectF(6, 11, 7, 14.5));
            p.setBrush(Palette::blue.lighter(160));
            p.drawRect(QRectF(15, 11, 11, 14.5));
        }
    };
}

Draw draw(Name name) {
    switch (name) {
    case Name::Application:
        return [](QPainter& p) {
            QPainterPath book;
            book.addRoundedRect(QRectF(4.5, 2.5, 23, 27), 3, 3);
            shaded(p, book, Palette::blue);
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::blue.darker(140));
            p.drawRect(QRectF(5, 3, 4, 26));
            p.setBrush(Palette::paper);
            p.drawRoundedRect(QRectF(11.5, 7, 13, 18), 1.5, 1.5);
            person(p, QRectF(13.5, 9, 9, 13), Palette::orange);
        };
    case Name::NewFile:
        return withBadge([](QPainter& p) { document(p); }, '+', Palette::green);
    case Name::OpenFile:
        return [](QPainter& p) { folderShape(p, Palette::folder, true); };
    case Name::Save:
        return [](QPainter& p) { floppy(p); };
    case Name::SaveAs:
        return [](QPainter& p) {
            floppy(p);
            pencil(p, QRectF(17, 17, 14, 14));
        };
    case Name::Password:
        return [](QPainter& p) {
            document(p);
            padlock(p, QRectF(15, 14, 15, 16));
        };
    case Name::Import:
        return [](QPainter& p) {
            document(p);
            arrow(p, QRectF(1, 15, 16, 14), 0, Palette::green);
        };
    case Name::Print:
        return [](QPainter& p) { printer(p); };
    case Name::PrinterSetup:
        return [](QPainter& p) {
            printer(p);
            gear(p, QRectF(17, 17, 14, 14), Palette::grey);
        };
    case Name::Exit:
        return [](QPainter& p) {
            QPainterPath door;
            door.addRoundedRect(QRectF(5.5, 3.5, 15, 25), 1, 1);
            shaded(p, door, QColor(160, 110, 70));
            arrow(p, QRectF(14, 10, 17, 13), 0, Palette::red);
        };
    case Name::Cut:
        return [](QPainter& p) { scissors(p); };
    case Name::Copy:
        return [](QPainter& p) {
            p.save();
            p.translate(-3, -1);
            p.scale(0.85, 0.85);
            document(p);
            p.restore();
            p.translate(6, 5);
            p.scale(0.85, 0.85);
            document(p);
        };
    case Name::Paste:
        return [](QPainter& p) {
            clipboard(p);
            p.translate(12, 11);
            p.scale(0.6, 0.6);
            document(p);
        };
    case Name::Settings:
        return [](QPainter& p) {
            gear(p, QRectF(2.5, 2.5, 20, 20), Palette::grey);
            gear(p, QRectF(17, 17, 13, 13), Palette::blue);
        };
    case Name::Tooltips:
        return [](QPainter& p) {
            speechBubble(p, QRectF(3, 4, 26, 24), QColor(255, 240, 170));
            p.setPen(QPen(Palette::ink.lighter(150), 1.6));
            p.drawLine(QPointF(8, 10.5), QPointF(24, 10.5));
            p.drawLine(QPointF(8, 15), QPointF(20, 15));
        };
    case Name::HorizontalView:
        return viewDraw(false);
    case Name::VerticalView:
        return viewDraw(true);
    case Name::Help:
        return sign('?', Palette::blue);
    case Name::Website:
        return [](QPainter& p) { globe(p, QRectF(3, 3, 26, 26)); };
    case Name::Email:
        return [](QPainter& p) { envelope(p, QRectF(2.5, 7.5, 27, 18)); };
    case Name::Tips:
        return [](QPainter& p) {
            QRadialGradient g(QPointF(14, 11), 12);
            g.setColorAt(0, QColor(255, 250, 200));
            g.setColorAt(1, QColor(250, 210, 60));
            p.setBrush(g);
            p.setPen(QPen(QColor(200, 150, 30), 1.2));
            p.drawEllipse(QRectF(7, 2.5, 18, 18));
            QPainterPath base;
            base.addRoundedRect(QRectF(11.5, 20, 9, 8.5), 1.5, 1.5);
            shaded(p, base, Palette::grey.lighter(130));
        };
    case Name::About:
        return sign('i', Palette::blue);
    case Name::AddFolder:
        return withBadge(folderBase(), '+', Palette::green);
    case Name::AddSubFolder:
        return [](QPainter& p) {
            p.save();
            p.translate(-1, -2);
            p.scale(0.7, 0.7);
            folderShape(p, Palette::folder.darker(108));
            p.restore();
            p.translate(7, 8);
            p.scale(0.75, 0.75);
            folderShape(p, Palette::folder);
            p.resetTransform();
            badge(p, '+', Palette::green);
        };
    case Name::RenameFolder:
        return [](QPainter& p) {
            folderShape(p, Palette::folder);
            pencil(p, QRectF(16, 15, 15, 15));
        };
    case Name::DeleteFolder:
        return withBadge(folderBase(), 'x', Palette::red);
    case Name::FolderIcon:
        return [](QPainter& p) {
            folderShape(p, Palette::folder);
            star(p, QPointF(16, 19.5), 5.5, QColor(255, 236, 120));
        };
    case Name::FolderFlag:
        return [](QPainter& p) { flagShape(p, Palette::red, 0); };
    case Name::FolderColour:
        return [](QPainter& p) {
            const QColor colours[] = {Palette::red, Palette::green, Palette::blue, Palette::folder};
            for (int i = 0; i < 4; ++i) {
                QPainterPath drop;
                drop.addEllipse(QRectF(3 + (i % 2) * 13, 3 + (i / 2) * 13, 13, 13));
                shaded(p, drop, colours[i]);
            }
        };
    case Name::AddContact:
        return withBadge(cardBase(), '+', Palette::green);
    case Name::EditContact:
        return [](QPainter& p) {
            card(p, QRectF(2.5, 6.5, 26, 19));
            pencil(p, QRectF(16, 15, 15, 15));
        };
    case Name::DeleteContact:
        return withBadge(cardBase(), 'x', Palette::red);
    case Name::ComposeMail:
        return [](QPainter& p) {
            envelope(p, QRectF(2.5, 7.5, 24, 17));
            pencil(p, QRectF(16, 15, 15, 15));
        };
    case Name::MoveUp:
        return arrowDraw(2, Palette::blue);
    case Name::MoveDown:
        return arrowDraw(3, Palette::blue);
    case Name::Details:
        return [](QPainter& p) {
            card(p, QRectF(2.5, 6.5, 26, 19));
            magnifier(p, QRectF(15, 14, 16, 16));
        };
    case Name::Columns:
        return [](QPainter& p) {
            QPainterPath frame;
            frame.addRoundedRect(QRectF(3.5, 5.5, 25, 21), 1.5, 1.5);
            shaded(p, frame, Palette::paper);
            p.setPen(QPen(Palette::grey, 1.2));
            p.drawLine(QPointF(12, 6), QPointF(12, 26));
            p.drawLine(QPointF(20, 6), QPointF(20, 26));
            p.drawLine(QPointF(4, 11), QPointF(28, 11));
        };
    case Name::FirstImage:
        return arrowDraw(1, Palette::blue, true);
    case Name::PreviousImage:
        return arrowDraw(1, Palette::blue);
    case Name::NextImage:
        return arrowDraw(0, Palette::blue);
    case Name::LastImage:
        return arrowDraw(0, Palette::blue, true);
    case Name::AddImage:
        return withBadge(pictureBase(), '+', Palette::green);
    case Name::RemoveImage:
        return withBadge(pictureBase(), 'x', Palette::red);
    case Name::ImageViewer:
        return [](QPainter& p) {
            picture(p, QRectF(2.5, 4.5, 24, 20));
            magnifier(p, QRectF(15, 14, 16, 16));
        };
    case Name::Search:
        return [](QPainter& p) { magnifier(p, QRectF(3, 3, 26, 26)); };
    case Name::FindFirst:
        return [](QPainter& p) {
            magnifier(p, QRectF(3, 3, 22, 22));
            badge(p, '*', Palette::blue);
        };
    case Name::FindNext:
        return [](QPainter& p) {
            magnifier(p, QRectF(3, 3, 22, 22));
            arrow(p, QRectF(17, 17, 14, 14), 0, Palette::green);
        };
    case Name::ClearSearch:
        return [](QPainter& p) {
            magnifier(p, QRectF(3, 3, 22, 22));
            badge(p, 'x', Palette::red);
        };
    case Name::Theme:
        return [](QPainter& p) {
            QPainterPath palette;
            palette.addEllipse(QRectF(3, 5, 26, 22));
            QPainterPath thumb;
            thumb.addEllipse(QRectF(16, 18, 7, 6));
            shaded(p, palette.subtracted(thumb), QColor(225, 190, 140));
            const QColor dots[] = {Palette::red, Palette::green, Palette::blue, Palette::folder};
            const QPointF at[] = {{9, 12}, {15, 9.5}, {21.5, 11}, {9, 19}};
            for (int i = 0; i < 4; ++i) {
                p.setPen(Qt::NoPen);
                p.setBrush(dots[i]);
                p.drawEllipse(at[i], 2.6, 2.6);
            }
        };
    case Name::Page:
        return [](QPainter& p) { document(p); };
    case Name::Notes:
        return [](QPainter& p) {
            document(p, QColor(255, 244, 170));
            pencil(p, QRectF(16, 15, 15, 15));
        };
    case Name::Contacts:
        return [](QPainter& p) {
            person(p, QRectF(2, 6, 16, 22), Palette::grey.lighter(120));
            person(p, QRectF(11, 4, 19, 26), Palette::blue);
        };
    case Name::Tools:
        return [](QPainter& p) { gear(p, QRectF(3, 3, 26, 26), Palette::orange); };
    }
    return [](QPainter&) {};
}

} // namespace

QIcon icon(Name name) {
    return cached(static_cast<int>(name), draw(name), name == Name::Application);
}

QIcon folder(int index) {
    if (index < 0 || index >= kFolderIconCount)
        index = 1;
    return cached(1000 + index, [index](QPainter& p) {
        if (index == 0) {
            house(p, QRectF(3, 3, 26, 26), Palette::red);
            return;
        }
        const int n = index - 1; // 0..78: four groups of twenty, each group with its own emblem
        folderShape(p, folderColour(n));
        folderEmblem(p, n / 20);
    });
}

QIcon flag(int picture) {
    if (picture < 0 || picture >= kFlagCount)
        return {};
    return cached(2000 + picture, [picture](QPainter& p) { flagShape(p, flagColour(picture), picture / 20); });
}

QIcon listImage(int index) {
    switch (index) {
    case 43:
        return icon(Name::NextImage);
    case 44:
        return icon(Name::PreviousImage);
    case 46:
        return cached(3046, withBadge(pictureBase(), '+', Palette::blue));
    case 47:
        return cached(3047, withBadge(pictureBase(), '-', Palette::grey));
    case 48:
        return cached(3048, sign('+', Palette::green));
    case 49:
        return cached(3049, sign('x', Palette::red));
    case 58:
        return icon(Name::ImageViewer);
    case 59:
        return icon(Name::Notes);
    case 60:
        return cached(3060, sign('v', Palette::green));
    case 61:
        return icon(Name::MoveUp);
    case 62:
        return icon(Name::MoveDown);
    case 63:
        return cached(3063, [](QPainter& p) { pencil(p, QRectF(4, 4, 24, 24)); });
    case 64:
        return cached(3064, sign('-', Palette::orange));
    case 65:
        return cached(3065, [](QPainter& p) {
            globe(p, QRectF(2.5, 2.5, 22, 22));
            magnifier(p, QRectF(15, 14, 16, 16));
        });
    case 66:
        return cached(3066, [](QPainter& p) { star(p, QPointF(16, 16.5), 12, QColor(250, 200, 40)); });
    case 67:
        return cached(3067, [](QPainter& p) { calendar(p, QRectF(4, 4, 24, 24), QStringLiteral("-1")); });
    case 68:
        return cached(3068, [](QPainter& p) { calendar(p, QRectF(4, 4, 24, 24), QStringLiteral("1")); });
    default:
        return {};
    }
}

QPixmap messageKind(MessageKind kind, int size) {
    const QColor colour = messageKindLook(kind).colour;
    const char mark = kind == MessageKind::Warning       ? '!'
                      : kind == MessageKind::Error       ? 'x'
                      : kind == MessageKind::Information ? 'i'
                                                         : '?';
    if (kind == MessageKind::Warning) {
        return render(
            [colour](QPainter& p) {
                QPainterPath triangle;
                triangle.moveTo(16, 2.5);
                triangle.lineTo(30, 28.5);
                triangle.lineTo(2, 28.5);
                triangle.closeSubpath();
                shaded(p, triangle, QColor(250, 200, 40));
                p.setPen(QPen(colour.darker(110), 3.2, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(16, 11), QPointF(16, 19.5));
                p.drawPoint(QPointF(16, 24.5));
            },
            size);
    }
    return render([=](QPainter& p) { roundSign(p, QRectF(2.5, 2.5, 27, 27), mark, colour); }, size);
}

} // namespace Icons
