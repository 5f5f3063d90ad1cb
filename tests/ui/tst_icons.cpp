#include "ui/card/CardPageIcons.h"
#include "ui/resources/Icons.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using Icons::Name;

namespace {

enum class Group { Command, Folder, Flag, ListImage, Message, CardPage };

constexpr int kCommandCount = static_cast<int>(Name::Tools) + 1;
// The numbered pictures that other windows name (see Icons::listImage).
const QList<int> kListImages = {43, 44, 46, 47, 48, 49, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68};
const QList<MessageKind> kMessageKinds = {MessageKind::Warning, MessageKind::Error, MessageKind::Information,
                                          MessageKind::Confirmation};
constexpr int kCardPageCount = 12;
const QRgb kThemeColour = qRgb(255, 0, 255); // opaque; no picture of ours has it

QImage pictureOf(Group group, int number, int size) {
    const QSize box(size, size);
    switch (group) {
    case Group::Command:
        return Icons::icon(static_cast<Name>(number)).pixmap(box).toImage();
    case Group::Folder:
        return Icons::folder(number).pixmap(box).toImage();
    case Group::Flag:
        return Icons::flag(number).pixmap(box).toImage();
    case Group::ListImage:
        return Icons::listImage(number).pixmap(box).toImage();
    case Group::Message:
        return Icons::messageKind(kMessageKinds[number], size).toImage();
    case Group::CardPage:
        return CardPageIcons::icon(number).pixmap(box).toImage();
    }
    return {};
}

int countOf(Group group) {
    switch (group) {
    case Group::Command:
        return kCommandCount;
    case Group::Folder:
        return Icons::kFolderIconCount;
    case Group::Flag:
        return Icons::kFlagCount;
    case Group::ListImage:
        return static_cast<int>(kListImages.size());
    case Group::Message:
        return static_cast<int>(kMessageKinds.size());
    case Group::CardPage:
        return kCardPageCount;
    }
    return 0;
}

// The number a group's item `i` is asked for by.
int numberOf(Group group, int i) {
    return group == Group::ListImage ? kListImages[i] : i;
}

template <typename Test> bool anyPixel(const QImage& image, Test test) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (test(argb.pixel(x, y)))
                return true;
    return false;
}

bool hasInk(const QImage& image) {
    return anyPixel(image, [](QRgb pixel) { return qAlpha(pixel) > 0; });
}

bool isThemeColour(QRgb pixel) {
    return pixel == kThemeColour;
}

bool hasThemeColour(const QImage& image) {
    return anyPixel(image, isThemeColour);
}

// An icon theme whose pictures are plain squares of kThemeColour, under `root`/quorvin-test.
void writeTheme(const QString& root, const QStringList& iconNames) {
    const QDir theme(root + QStringLiteral("/quorvin-test"));
    QVERIFY(theme.mkpath(QStringLiteral("32x32/any")));
    QFile index(theme.filePath(QStringLiteral("index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Quorvin test\nDirectories=32x32/any\n\n[32x32/any]\nSize=32\nType=Fixed\n");
    index.close();
    QImage square(32, 32, QImage::Format_ARGB32);
    square.fill(kThemeColour);
    for (const QString& name : iconNames)
        QVERIFY(square.save(theme.filePath(QStringLiteral("32x32/any/%1.png").arg(name))));
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init();
    void everyPictureDrawsFromOurFiles_data();
    void everyPictureDrawsFromOurFiles();
    void picturesOfAGroupCanBeToldApart_data();
    void picturesOfAGroupCanBeToldApart();
    void numbersOutsideTheListsGiveTheirStandIn();
    void themePictureWinsWhereTheThemeHasOne_data();
    void themePictureWinsWhereTheThemeHasOne();
};

// Each test starts with an icon theme that has no picture at all.
void TestIcons::init() {
    QIcon::setThemeSearchPaths({m_dir.filePath(QStringLiteral("no-themes"))});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
}

void TestIcons::everyPictureDrawsFromOurFiles_data() {
    QTest::addColumn<Group>("group");
    QTest::addColumn<int>("number");
    const std::pair<Group, const char*> groups[] = {
        {Group::Command, "command"},      {Group::Folder, "folder"},        {Group::Flag, "flag"},
        {Group::ListImage, "list image"}, {Group::Message, "message kind"}, {Group::CardPage, "card page"}};
    for (const auto& [group, caption] : groups)
        for (int i = 0; i < countOf(group); ++i)
            QTest::addRow("%s %d", caption, numberOf(group, i)) << group << numberOf(group, i);
}

void TestIcons::everyPictureDrawsFromOurFiles() {
    QFETCH(Group, group);
    QFETCH(int, number);
    for (int size : {16, 24, 32, 48}) {
        const QImage image = pictureOf(group, number, size);
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY2(hasInk(image), qPrintable(QStringLiteral("blank at %1 px").arg(size)));
    }
}

void TestIcons::picturesOfAGroupCanBeToldApart_data() {
    QTest::addColumn<Group>("group");
    QTest::newRow("commands") << Group::Command;
    QTest::newRow("folder icons") << Group::Folder;
    QTest::newRow("flags") << Group::Flag;
    QTest::newRow("list images") << Group::ListImage;
    QTest::newRow("message kinds") << Group::Message;
}

// Each number of a group is its own picture: two numbers sharing one file is a slip in a table.
void TestIcons::picturesOfAGroupCanBeToldApart() {
    QFETCH(Group, group);
    QHash<QByteArray, int> seen;
    for (int i = 0; i < countOf(group); ++i) {
        const QImage image = pictureOf(group, numberOf(group, i), 32).convertToFormat(QImage::Format_ARGB32);
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        const int twin = seen.value(pixels, -1);
        if (twin >= 0)
            QFAIL(qPrintable(QStringLiteral("%1 looks like %2").arg(numberOf(group, i)).arg(numberOf(group, twin))));
        seen.insert(pixels, i);
    }
}

void TestIcons::numbersOutsideTheListsGiveTheirStandIn() {
    const QImage firstFolder = Icons::folder(1).pixmap(32, 32).toImage();
    QCOMPARE(Icons::folder(-1).pixmap(32, 32).toImage(), firstFolder);
    QCOMPARE(Icons::folder(Icons::kFolderIconCount).pixmap(32, 32).toImage(), firstFolder);
    QVERIFY(Icons::flag(-1).isNull());
    QVERIFY(Icons::flag(Icons::kFlagCount).isNull());
    for (int unnamed : {0, 42, 45, 57, 69})
        QVERIFY(Icons::listImage(unnamed).isNull());
    QVERIFY(Icons::cardPage(QLatin1StringView("no-such-look")).isNull());
    QVERIFY(CardPageIcons::icon(kCardPageCount).isNull());
}

void TestIcons::themePictureWinsWhereTheThemeHasOne_data() {
    QTest::addColumn<Group>("group");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("fromTheme");
    QTest::newRow("open file: document-open") << Group::Command << int(Name::OpenFile) << true;
    QTest::newRow("move up: go-up") << Group::Command << int(Name::MoveUp) << true;
    QTest::newRow("warning: dialog-warning")
        << Group::Message << int(kMessageKinds.indexOf(MessageKind::Warning)) << true;
    QTest::newRow("save: the theme has none") << Group::Command << int(Name::Save) << false;
    QTest::newRow("error: the theme has none")
        << Group::Message << int(kMessageKinds.indexOf(MessageKind::Error)) << false;
    QTest::newRow("import: no standard name") << Group::Command << int(Name::Import) << false;
    QTest::newRow("list image 61 (move up) stays ours") << Group::ListImage << 61 << false;
    QTest::newRow("folder icon 1 stays ours") << Group::Folder << 1 << false;
}

void TestIcons::themePictureWinsWhereTheThemeHasOne() {
    QFETCH(Group, group);
    QFETCH(int, number);
    QFETCH(bool, fromTheme);
    // Asked for before the theme is there: what was kept must not hide the theme's picture later.
    QVERIFY(!hasThemeColour(pictureOf(group, number, 32)));
    const QString themes = m_dir.filePath(QStringLiteral("themes"));
    writeTheme(themes, {QStringLiteral("document-open"), QStringLiteral("go-up"), QStringLiteral("dialog-warning"),
                        QStringLiteral("folder")});
    QIcon::setThemeSearchPaths({themes});
    QIcon::setThemeName(QStringLiteral("quorvin-test"));

    const QImage image = pictureOf(group, number, 32);

    QCOMPARE(isThemeColour(image.convertToFormat(QImage::Format_ARGB32).pixel(16, 16)), fromTheme);
    QCOMPARE(hasThemeColour(image), fromTheme);
    QVERIFY(hasInk(image));
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
