/*
 * Checks the page list of the record card, from its model through the view to the page menu, and
 * the theme menu built from the theme folders on disk. In the list, a row made current by code,
 * mouse or menu action has to end in the same current page, checked action and single change
 * signal. A bulk update flag holds that path back. The theme tests create folders in a temporary
 * home first and then build the menu, since its items come from there.
 */
#include "CardTestSupport.h"

#include "core/card/CardPages.h"
#include "core/card/ThemeCatalogue.h"
#include "core/contacts/BulkUpdateFlag.h"
#include "ui/card/CardPageIcons.h"
#include "ui/card/CardPageList.h"
#include "ui/card/CardPageListModel.h"
#include "ui/card/ThemeMenuBuilder.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

namespace {

// The visible items of a menu: captions of actions, "-" for separators, "[caption]" for submenus,
// "*" before a checked item.
QStringList itemsOf(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            items << QStringLiteral("-");
        else if (action->menu())
            items << u'[' + action->text() + u']';
        else
            items << (action->isChecked() ? QStringLiteral("*") : QString()) + action->text();
    }
    return items;
}

// Returns the first submenu, or null if there is none. The theme menu has at most one on each
// level, so calling this repeatedly walks down the levels.
QMenu* submenuOf(const QMenu& menu) {
    for (const QAction* action : menu.actions())
        if (action->menu())
            return action->menu();
    return nullptr;
}

} // namespace

class TestCardPageList : public QObject {
    Q_OBJECT

private slots:
    void modelShowsTheTwelvePages();
    void startsOnHomeAndFollowsTheFocusedRow();
    void pageItemsFocusTheirRow();
    void aClickInAScrolledListKeepsItsRow();
    void bulkUpdateKeepsThePage();
    void themeMenuNestsFiftyThemes();
    void themeMenuOffersCaptionsWithoutExtension();
};

void TestCardPageList::modelShowsTheTwelvePages() {
    CardPageListModel model;
    // The tester checks the model's basic consistency by itself and reports a violation as a
    // failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 12);
    const QStringList expected = {QStringLiteral("Home"),
                                  QStringLiteral("Work - Address"),
                                  QStringLiteral("Work - Job"),
                                  QStringLiteral("Work - Company"),
                                  QStringLiteral("Contact - Phone & ICQ"),
                                  QStringLiteral("Contact - E-mail & URLs"),
                                  QStringLiteral("Profile - Main"),
                                  QStringLiteral("Profile - Details"),
                                  QStringLiteral("Family Members"),
                                  QStringLiteral("Holidays"),
                                  QStringLiteral("Financial Info"),
                                  QStringLiteral("General Notes")};
    for (int row = 0; row < 12; ++row) {
        const QModelIndex index = model.index(row);
        QCOMPARE(index.data().toString(), expected[row]);
        // Even rows are white and odd rows light grey, starting with white at row 0.
        QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(), row % 2 ? QColor(238, 238, 238) : QColor(Qt::white));
        QVERIFY(!index.data(Qt::DecorationRole).value<QIcon>().isNull());
    }
    // Shared icons: the three Work pages, the two Contact and the two Profile pages; the others their own.
    auto key = [](int page) { return CardPageIcons::icon(page).cacheKey(); };
    // Equal cache keys mean that both pages hand out the same icon and not merely one that looks
    // alike.
    QCOMPARE(key(1), key(3));
    QCOMPARE(key(4), key(5));
    QCOMPARE(key(6), key(7));
    QSet<qint64> distinct;
    // One page stands for each group: 1 for Work, 4 for Contact, 6 for Profile. With the five
    // pages that have their own icon this makes eight.
    for (int page : {0, 1, 4, 6, 8, 9, 10, 11})
        distinct.insert(key(page));
    QCOMPARE(distinct.size(), 8);
}

void TestCardPageList::startsOnHomeAndFollowsTheFocusedRow() {
    QTreeView view;
    CardPageList pages(view);
    QCOMPARE(view.currentIndex().row(), 0);
    QVERIFY(view.selectionModel()->isRowSelected(0, {}));
    QMenu menu;
    pages.fillPageMenu(menu);
    QCOMPARE(menu.actions().size(), 12);
    // The list shows "&" in this caption, but in an action's text a single "&" would mark the next
    // character as a shortcut, so the menu spells it "and".
    QCOMPARE(menu.actions()[4]->text(), QStringLiteral("Contact - Phone and ICQ"));
    QVERIFY(menu.actions()[0]->isChecked());
    // Created after the list, so choosing the Home row at the start is not counted.
    QSignalSpy changed(&pages, &CardPageList::currentPageChanged);

    view.setCurrentIndex(view.model()->index(7, 0));

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 7);
    QCOMPARE(pages.currentPage(), 7);
    QVERIFY(menu.actions()[7]->isChecked());
    QVERIFY(!menu.actions()[0]->isChecked());
}

void TestCardPageList::aClickInAScrolledListKeepsItsRow() {
    QTreeView view;
    CardPageList pages(view);
    // Room for about five of the twelve rows, so the list has to scroll.
    view.resize(200, view.sizeHintForRow(0) * 5);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.scrollTo(view.model()->index(6, 0), QAbstractItemView::PositionAtCenter);
    // The row at the top edge may be cut off, so the search starts one below it. The loop goes
    // down while the next row fits the viewport completely; past the last row the rectangle is
    // empty and ends it.
    int lowest = view.indexAt(QPoint(1, 1)).row() + 1; // the lowest row wholly in sight
    while (view.viewport()->rect().contains(view.visualRect(view.model()->index(lowest + 1, 0))))
        ++lowest;
    const QPoint at = view.visualRect(view.model()->index(lowest, 0)).center();

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
    // Moves one pixel with the button held down. If the press had scrolled the list, another row
    // would now lie under the pointer and could become the current one.
    QTest::mouseMove(view.viewport(), at + QPoint(0, 1));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at + QPoint(0, 1));

    QCOMPARE(pages.currentPage(), lowest);
    QCOMPARE(view.currentIndex().row(), lowest);
    QVERIFY(view.selectionModel()->isRowSelected(lowest, {}));
}

void TestCardPageList::pageItemsFocusTheirRow() {
    QTreeView view;
    CardPageList pages(view);
    QSignalSpy changed(&pages, &CardPageList::currentPageChanged);

    pages.pageActions()[11]->trigger();

    QCOMPARE(view.currentIndex().row(), 11);
    QVERIFY(view.selectionModel()->isRowSelected(11, {}));
    QCOMPARE(changed.count(), 1);
    // The signal carries the page number, which is the same as the row number.
    QCOMPARE(changed.first().first().toInt(), CardPages::kNotesPage);

    pages.focusPage(42); // no such page: the first row
    QCOMPARE(view.currentIndex().row(), 0);
}

void TestCardPageList::bulkUpdateKeepsThePage() {
    QTreeView view;
    CardPageList pages(view);
    BulkUpdateFlag flag;
    pages.setBulkUpdateFlag(&flag);
    QSignalSpy changed(&pages, &CardPageList::currentPageChanged);
    {
        // The flag is raised for as long as this object lives, so the row change below falls
        // within the bulk update and the closing brace ends it.
        const BulkUpdateFlag::Scope loading(flag);
        view.setCurrentIndex(view.model()->index(3, 0));
    }
    QCOMPARE(changed.count(), 0);
    // The view's current row has moved to 3, but the page and its checked action stay at 0.
    QCOMPARE(pages.currentPage(), 0);
    QVERIFY(pages.pageActions()[0]->isChecked());
}

void TestCardPageList::themeMenuNestsFiftyThemes() {
    const CardTestHome home;
    // Two digits with a leading zero make the order by name the same as the order by number;
    // without it Theme10 would come before Theme2.
    for (int i = 1; i <= 50; ++i)
        home.addTheme(QStringLiteral("Theme%1").arg(i, 2, 10, QLatin1Char('0')));
    ThemeMenuBuilder builder([] { return QStringLiteral("Theme49"); });
    QMenu menu;
    builder.attach(menu);

    for (int opened = 0; opened < 3; ++opened) // rebuilt each time it opens, without piling up submenus
        emit menu.aboutToShow();
    // Objects given to deleteLater() vanish only when their event is delivered, and no event loop
    // runs here. Without this call, menus of earlier builds could still be counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(menu.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    const QStringList first = itemsOf(menu);
    // Default, a separator, 23 themes, another separator and the submenu. Default takes one of the
    // 24 places, so the next level holds 24 themes, 24 to 47, and the last one the remaining
    // three: 23 + 24 + 3 = 50.
    QCOMPARE(first.size(), 1 + 1 + 23 + 1 + 1);
    QCOMPARE(first.mid(0, 3), (QStringList{QStringLiteral("Default"), QStringLiteral("-"), QStringLiteral("Theme01")}));
    QCOMPARE(first.mid(24), (QStringList{QStringLiteral("Theme23"), QStringLiteral("-"), QStringLiteral("[More...]")}));
    const QMenu* more = submenuOf(menu);
    const QStringList second = itemsOf(*more);
    QCOMPARE(second.size(), 24 + 1 + 1);
    QCOMPARE(second.first(), QStringLiteral("Theme24"));
    QCOMPARE(second.mid(23),
             (QStringList{QStringLiteral("Theme47"), QStringLiteral("-"), QStringLiteral("[More...]")}));
    QCOMPARE(itemsOf(*submenuOf(*more)),
             (QStringList{QStringLiteral("Theme48"), QStringLiteral("*Theme49"), QStringLiteral("Theme50")}));
    // Radio items: one group over every level, and only the groups of the last build remain.
    const QActionGroup* group = menu.actions().first()->actionGroup();
    QVERIFY(group && group->isExclusive());
    QCOMPARE(submenuOf(*more)->actions().first()->actionGroup(), group);
    // Three builds have taken place, so a group left behind by an earlier one would raise this
    // count.
    QCOMPARE(menu.findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

void TestCardPageList::themeMenuOffersCaptionsWithoutExtension() {
    const CardTestHome home;
    home.addTheme(QStringLiteral("Blue.old"));
    // Differs from the built-in first item only in case, so it must not appear a second time.
    home.addTheme(QStringLiteral("DEFAULT"));
    home.addTheme(QStringLiteral("Rock & Roll"));
    QDir().mkpath(home.themeFolder(QStringLiteral("NoDefinition")));
    // Written in small letters on purpose: the item "Default" is still expected to be checked.
    ThemeMenuBuilder builder([] { return QStringLiteral("default"); });
    QSignalSpy chosen(&builder, &ThemeMenuBuilder::themeChosen);
    QMenu menu;

    builder.rebuild(menu);

    QCOMPARE(itemsOf(menu), (QStringList{QStringLiteral("*Default"), QStringLiteral("-"), QStringLiteral("Blue"),
                                         QStringLiteral("Rock && Roll")}));
    // Items 0 and 1 are Default and the separator, so the themes begin at 2.
    menu.actions()[2]->trigger();
    menu.actions()[3]->trigger();
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen[0].first().toString(), QStringLiteral("Blue"));
    // The doubled "&" belongs to the menu text only; the signal gives the name with a single one.
    QCOMPARE(chosen[1].first().toString(), QStringLiteral("Rock & Roll"));
}

QTEST_MAIN(TestCardPageList)
#include "tst_cardpagelist.moc"
