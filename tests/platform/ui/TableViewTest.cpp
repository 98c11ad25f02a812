/*
 * Tests a sectioned table model and the TableView that shows it. The Table fixture binds a
 * TableModel<QString> to a view, has the model checked by QAbstractItemModelTester, and shows a
 * 375×440 window. Its helpers send taps, horizontal drags and downward pulls to the list's
 * viewport. Each test fills the model through setSections, setRows or appendRows, then reads the
 * flat rows through shown() or spies on the view's signals. The load-state tests check which of
 * the list, the empty view and the failure view is visible after each change.
 */
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/TableCellDelegate.h"
#include "platform/ui/TableModel.h"
#include "platform/ui/TableView.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using Model = TableModel<QString>;

// Role function handed to the model. A row's text is its display value, and its first letter picks
// the accessory: "xa1" gets a delete button, "s0" a switch, and "a0" none. Any other role gets an
// empty QVariant.
QVariant show(const QString &row, int role)
{
    if (role == Qt::DisplayRole)
        return row;
    // The enum travels in the QVariant as an int.
    if (role == SectionedListModel::AccessoryRole)
        return int(row.startsWith(QLatin1Char('x'))   ? SectionedListModel::Accessory::DeleteButton
                   : row.startsWith(QLatin1Char('s')) ? SectionedListModel::Accessory::Switch
                                                      : SectionedListModel::Accessory::None);
    return QVariant();
}

// Builds prefix plus index for 0 to count-1, so ("row ", 3) gives "row 0", "row 1", "row 2". A
// count of zero or less gives an empty list.
QStringList numbered(const QString &prefix, int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << prefix + QString::number(i);
    return rows;
}

// What the view shows, one text per flat row: "[header]", "row", "(footer)".
QStringList shown(const SectionedListModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        const QString text = index.data().toString();
        // KindRole tells a header, footer and row apart. The switch has no default, so a kind
        // outside these three adds nothing to the output.
        switch (SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt())) {
        case SectionedListModel::Kind::Header:
            out << QStringLiteral("[%1]").arg(text);
            break;
        case SectionedListModel::Kind::Footer:
            out << QStringLiteral("(%1)").arg(text);
            break;
        case SectionedListModel::Kind::Row:
            out << text;
            break;
        }
    }
    return out;
}

// The members are declared model, tester, view, so the view is destroyed first and never outlives
// the model it was given.
struct Table
{
    Table()
    {
        view.setModel(&model);
        view.resize(375, 440);
        view.show();
        // The clicks and rowRect geometry used below need a window that is exposed and laid out.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void tap(const QRect &rect, int dx = 0) const
    {
        // dx moves the click sideways from the centre. For example, -100 lands on a row's text
        // rather than its accessory at the right end.
        QTest::mouseClick(view.listView()->viewport(), Qt::LeftButton, {}, rect.center() + QPoint(dx, 0));
    }
    void drag(int section, int row, int dx) const
    {
        QWidget *viewport = view.listView()->viewport();
        const QPoint start = view.rowRect(section, row).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        // Four moves at quarter steps with the left button held, then a release at the full
        // offset. With dx = -150, integer division gives -37, -75, -112 and -150.
        for (int step = 1; step <= 4; ++step) {
            QMouseEvent move(QEvent::MouseMove, start + QPoint(dx * step / 4, 0), viewport->mapToGlobal(start),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(dx, 0));
    }
    void pullDown(int dy) const
    {
        QWidget *viewport = view.listView()->viewport();
        // Starts near the top of the viewport and moves straight down in four steps. A dy of 100
        // gives 25, 50, 75 and 100.
        const QPoint start(100, 30);
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 4; ++step) {
            QMouseEvent move(QEvent::MouseMove, start + QPoint(0, dy * step / 4), viewport->mapToGlobal(start),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(0, dy));
    }

    Model model{show};
    // Fatal mode stops the test at the first structural or signal inconsistency during any of the
    // model changes below.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    TableView view;
};

TEST(TableModel, SectionsHeadersFootersCollapseAndAppendStayConsistent)
{
    Table t;
    // Section A has a header and no footer, B has a footer and no header, and C has both. An empty
    // QString means the part is absent.
    t.model.setSections({{QStringLiteral("A"), {"a0", "a1"}, QString()},
                         {QString(), {"b0"}, QStringLiteral("end of b")},
                         {QStringLiteral("C"), {"c0", "c1"}, QStringLiteral("end of c")}});
    EXPECT_EQ(shown(t.model), (QStringList{"[A]", "a0", "a1", "b0", "(end of b)", "[C]", "c0", "c1", "(end of c)"}));
    // Only row items count: a0, a1, b0, c0, c1.
    EXPECT_EQ(t.model.itemCount(), 5);
    EXPECT_FALSE(t.model.onlyRows());
    // The flat list runs [A]=0, a0=1, a1=2, b0=3, (end of b)=4, [C]=5, c0=6, c1=7, so (2,1) is 7.
    // (1,1) is -1 because B has one row.
    EXPECT_EQ(t.model.flatRow(2, 1), 7);
    EXPECT_EQ(t.model.flatRow(1, 0), 3);
    EXPECT_EQ(t.model.flatRow(1, 1), -1);

    // Collapsing drops a section's rows from the flat list but keeps its header. The hidden rows
    // then map to -1.
    t.model.setCollapsed(0, true);
    EXPECT_EQ(shown(t.model), (QStringList{"[A]", "b0", "(end of b)", "[C]", "c0", "c1", "(end of c)"}));
    EXPECT_EQ(t.model.flatRow(0, 0), -1);
    EXPECT_EQ(t.model.itemCount(), 5) << "collapsed rows still belong to the list";

    // Appended rows join the last section, before its footer.
    t.model.appendRows({"c2", "c3"});
    EXPECT_EQ(shown(t.model), (QStringList{"[A]", "b0", "(end of b)", "[C]", "c0", "c1", "c2", "c3", "(end of c)"}));
    EXPECT_EQ(t.model.at(2, 3), QStringLiteral("c3"));

    // With the last section collapsed, rows appended to it stay out of the flat list.
    t.model.setCollapsed(2, true);
    t.model.appendRows({"c4"});
    EXPECT_EQ(shown(t.model), (QStringList{"[A]", "b0", "(end of b)", "[C]", "(end of c)"}));
    // setRows replaces everything with plain rows and resets collapse state.
    t.model.setRows({"only"});
    EXPECT_EQ(shown(t.model), QStringList{"only"});
    EXPECT_FALSE(t.model.isCollapsed(0)) << "a new list starts open";
    t.model.clear();
    EXPECT_EQ(t.model.rowCount(), 0);
    // Appending to a cleared model gives plain rows with no header or footer.
    t.model.appendRows({"p0", "p1"});
    EXPECT_EQ(shown(t.model), (QStringList{"p0", "p1"}));
    EXPECT_TRUE(t.model.onlyRows());
}

TEST(TableView, TapsReachRowsHeadersAndTheDeleteButton)
{
    Table t;
    // Header taps toggle collapse only when the view is made collapsible.
    t.view.setCollapsible(true);
    t.model.setSections({{QStringLiteral("A"), {"a0", "xa1"}, QString()}, {QStringLiteral("B"), {"b0"}, QString()}});
    // Each spy records (section, row) per tap.
    QSignalSpy rows(&t.view, &TableView::rowTapped);
    QSignalSpy accessories(&t.view, &TableView::accessoryTapped);
    QSignalSpy headers(&t.view, &TableView::sectionHeaderTapped);

    t.tap(t.view.rowRect(1, 0));
    t.tap(t.view.rowRect(0, 1), -100); // on the text of a row with a delete button
    // A tap inside the accessory rect emits accessoryTapped and no rowTapped.
    t.tap(TableCellDelegate::accessoryRect(t.view.rowRect(0, 1)));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0), (QVariantList{1, 0}));
    EXPECT_EQ(rows.at(1), (QVariantList{0, 1}));
    ASSERT_EQ(accessories.size(), 1);
    EXPECT_EQ(accessories.at(0), (QVariantList{0, 1}));

    // A switch takes taps on itself and its margins; the rest of its row is a row tap.
    t.model.setSections({{QStringLiteral("A"), {"a0", "xa1"}, QString()}, {QStringLiteral("B"), {"s0"}, QString()}});
    // The earlier spies keep counting, so the expected counts below continue from the first round.
    t.tap(TableCellDelegate::switchRect(t.view.rowRect(1, 0)));
    t.tap(t.view.rowRect(1, 0), -150);
    ASSERT_EQ(accessories.size(), 2);
    EXPECT_EQ(accessories.at(1), (QVariantList{1, 0}));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(2), (QVariantList{1, 0}));

    // The header tap toggles collapse, and the rows of a collapsed section have no valid rect.
    t.tap(t.view.headerRect(0));
    EXPECT_EQ(headers.size(), 1);
    EXPECT_TRUE(t.model.isCollapsed(0));
    EXPECT_FALSE(t.view.rowRect(0, 0).isValid());
    t.tap(t.view.headerRect(0));
    EXPECT_FALSE(t.model.isCollapsed(0));
    EXPECT_TRUE(t.view.rowRect(0, 0).isValid());
}

TEST(TableView, EmptyStateShowsOnlyOnceEnabledAndWhileNoRows)
{
    Table t;
    // The empty state stays hidden until it is enabled, even with no rows.
    EXPECT_FALSE(t.view.isEmptyStateShown()) << "nothing known yet";
    t.view.setEmptyStateEnabled(true);
    EXPECT_TRUE(t.view.isEmptyStateShown());
    // Shows the default text until setEmptyText replaces it.
    EXPECT_EQ(qobject_cast<QLabel *>(t.view.emptyView())->text(), QStringLiteral("暂无数据"));
    t.model.setRows({"a"});
    EXPECT_FALSE(t.view.isEmptyStateShown());
    t.view.setEmptyText(QStringLiteral("没有找到相关医院"));
    t.model.setRows({});
    EXPECT_TRUE(t.view.isEmptyStateShown());
    EXPECT_EQ(qobject_cast<QLabel *>(t.view.emptyView())->text(), QStringLiteral("没有找到相关医院"));
    t.model.appendRows({"b"});
    EXPECT_FALSE(t.view.isEmptyStateShown());
}

TEST(TableView, AFailedLoadTakesThePlaceOfTheEmptyStateWhileThereAreNoRows)
{
    Table t;
    QSignalSpy reloads(&t.view, &TableView::reloadTapped);
    t.view.setEmptyStateEnabled(true);
    // An Unanswered phase with no rows shows the failure view instead of the empty state.
    t.view.setLoadState({LoadState::Phase::Unanswered, {}});
    EXPECT_TRUE(t.view.isLoadFailedShown());
    EXPECT_FALSE(t.view.isEmptyStateShown()) << "not both at once";
    EXPECT_EQ(t.view.loadFailedView()->label()->text(), QStringLiteral("加载失败，请检查网络后重试"));

    QPushButton *reload = t.view.loadFailedView()->reloadButton();
    EXPECT_EQ(reload->text(), QStringLiteral("重新加载"));
    // Through the window, as a finger arrives: nothing lying over the button takes the tap.
    QTest::mouseClick(t.view.windowHandle(), Qt::LeftButton, {}, reload->mapTo(&t.view, reload->rect().center()));
    EXPECT_EQ(reloads.size(), 1);

    // Rows that come while the failure view is up wait under it, hidden and
    // taking no tap, until a load ends otherwise.
    t.model.setRows({"a"});
    EXPECT_TRUE(t.view.isLoadFailedShown());
    EXPECT_FALSE(t.view.listView()->isVisible());
    EXPECT_FALSE(t.view.isEmptyStateShown());
    // Loading removes the failure view but keeps the list hidden. Only Answered reveals the
    // waiting rows.
    t.view.setLoadState({LoadState::Phase::Loading, {}});
    EXPECT_FALSE(t.view.isLoadFailedShown());
    EXPECT_FALSE(t.view.listView()->isVisible()) << "held while what failed goes again";
    t.view.setLoadState({LoadState::Phase::Answered, {}});
    EXPECT_TRUE(t.view.listView()->isVisible());

    // Rows in sight when a failure comes stay, and no failure view lies over them.
    t.view.setLoadState({LoadState::Phase::Unanswered, {}});
    // Rows already shown keep priority over an Unanswered load. Clearing them afterwards brings
    // the failure view back.
    EXPECT_FALSE(t.view.isLoadFailedShown()) << "rows kept from before stay shown";
    EXPECT_TRUE(t.view.listView()->isVisible());
    EXPECT_FALSE(t.view.isEmptyStateShown());
    t.model.setRows({});
    EXPECT_TRUE(t.view.isLoadFailedShown());
    // After a successful load with no rows, the empty state returns.
    t.view.setLoadState({LoadState::Phase::Answered, {}});
    EXPECT_FALSE(t.view.isLoadFailedShown());
    EXPECT_TRUE(t.view.isEmptyStateShown());

    // A failure with words of its own says them.
    t.view.setLoadState({LoadState::Phase::Unanswered, QStringLiteral("令牌获取失败")});
    EXPECT_EQ(t.view.loadFailedView()->label()->text(), QStringLiteral("令牌获取失败"));
}

TEST(TableView, AnEmptyViewLaidOutByTheScreenFollowsTheRows)
{
    struct Case
    {
        const char *name;
        // Beside leaves the table visible next to the empty view. InsteadOfTable hides the table
        // while the empty view shows.
        TableView::EmptyViewPlace place;
        bool tableHidesWhileEmpty;
    };
    const Case cases[] = {
        {"beside the table", TableView::EmptyViewPlace::Beside, false},
        {"instead of the table", TableView::EmptyViewPlace::InsteadOfTable, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The screen owns the layout, the label and the table through parenting, and is rebuilt
        // for each case.
        QWidget screen;
        auto *layout = new QVBoxLayout(&screen);
        auto *label = new QLabel(QStringLiteral("暂无叫号信息"));
        Model model{show};
        auto *table = new TableView;
        table->setModel(&model);
        layout->addWidget(label);
        layout->addWidget(table);
        table->setEmptyView(label, c.place);
        screen.show();
        // setEmptyView hides the label at once, before any load state is known.
        EXPECT_TRUE(label->isHidden()) << "nothing known yet";
        EXPECT_TRUE(table->isVisible());

        table->setEmptyStateEnabled(true);
        EXPECT_TRUE(table->isEmptyStateShown());
        EXPECT_TRUE(label->isVisible());
        // The view shows and hides the label without reparenting it.
        EXPECT_EQ(label->parentWidget(), &screen) << "where the screen put it";
        EXPECT_EQ(table->isHidden(), c.tableHidesWhileEmpty);

        model.setRows({"a"});
        EXPECT_TRUE(label->isHidden());
        EXPECT_TRUE(table->isVisible());

        // A failed load is told in the table, which then shows whatever the place.
        model.setRows({});
        table->setLoadState({LoadState::Phase::Unanswered, {}});
        EXPECT_TRUE(label->isHidden());
        EXPECT_TRUE(table->isVisible());
        EXPECT_TRUE(table->isLoadFailedShown());
    }
}

TEST(TableView, SwipedRowsPressTheirButtonsAndOnlyAllowedRowsSwipe)
{
    Table t;
    t.model.setRows({"r0", "r1", "r2"});
    t.view.setUtilityButtons({{QStringLiteral("编辑"), Qt::gray}, {QStringLiteral("删除"), Qt::red}});
    // The predicate is asked with (section, row) and refuses row 1 only.
    t.view.setMaySwipe([](int, int row) { return row != 1; });
    QSignalSpy buttons(&t.view, &TableView::utilityButtonTapped);
    QSignalSpy rows(&t.view, &TableView::rowTapped);

    t.drag(0, 1, -150);
    EXPECT_EQ(t.view.swipeOffset(1), 0) << "this row may not swipe";
    t.drag(0, 2, -150);
    // The drag went 150 pixels, but the offset settles at 140, the width taken by the two buttons
    // in the other tests.
    EXPECT_EQ(t.view.swipeOffset(2), 140);
    const QRect row = t.view.rowRect(0, 2);
    // A 2-pixel rect whose centre is 34 pixels from the row's right edge falls in the last,
    // rightmost button. The signal carries (section, row, button index), so this is (0, 2, 1).
    t.tap(QRect(row.right() - 35, row.top(), 2, row.height())); // the second button, "删除"
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.at(0), (QVariantList{0, 2, 1}));
    EXPECT_EQ(t.view.swipeOffset(2), 0) << "pressing a button closes the row";

    t.drag(0, 0, -150);
    // While row 0 is open, the first tap on row 1 only closes it. The second tap is a normal row
    // tap.
    t.tap(t.view.rowRect(0, 1));
    EXPECT_EQ(t.view.swipeOffset(0), 0) << "a tap elsewhere closes the open row";
    EXPECT_TRUE(rows.isEmpty()) << "and is no row tap";
    t.tap(t.view.rowRect(0, 1));
    EXPECT_EQ(rows.size(), 1);
}

// A swiped row keeps its text where it was: the buttons slide in over the
// row's end, and the rest of the row looks as before.
TEST(TableView, ASwipedRowKeepsItsTextInPlace)
{
    Table t;
    t.model.setRows({QStringLiteral("皮疹"), QStringLiteral("r1")});
    t.view.setUtilityButtons({{QStringLiteral("编辑"), Qt::gray}, {QStringLiteral("删除"), Qt::red}});
    QWidget *viewport = t.view.listView()->viewport();
    const QRect row = t.view.rowRect(0, 0);
    // The region left of the 140-pixel button area should paint the same before and after the
    // swipe.
    const QRect kept(row.left(), row.top(), row.width() - 140, row.height());
    const QImage before = viewport->grab(kept).toImage();

    t.drag(0, 0, -150);
    ASSERT_EQ(t.view.swipeOffset(0), 140);
    const QImage after = viewport->grab(kept).toImage();
    EXPECT_TRUE(before == after) << "the text left its place";
    const QImage buttons = viewport->grab(QRect(row.right() - 139, row.top(), 140, row.height())).toImage();
    // Buttons go right to left in reverse order: the last one (red) is at the far end, and the
    // first (gray) is next to the text.
    EXPECT_EQ(buttons.pixelColor(buttons.width() - 5, 3), QColor(Qt::red));
    EXPECT_EQ(buttons.pixelColor(5, 3), QColor(Qt::gray));
}

TEST(TableView, PullToRefreshAndLoadMoreBeginOnceUntilEnded)
{
    Table t;
    t.model.setRows(numbered(QStringLiteral("row "), 30));
    QSignalSpy refreshes(&t.view, &TableView::refreshRequested);
    QSignalSpy loads(&t.view, &TableView::loadMoreRequested);

    // Refresh stays off by default, so even a long pull emits nothing.
    t.pullDown(100);
    EXPECT_TRUE(refreshes.isEmpty()) << "refresh is off unless the screen turns it on";
    t.view.setRefreshEnabled(true);
    // A 30-pixel pull falls short of the threshold and a 100-pixel pull passes it. Only the two
    // sides are tested.
    t.pullDown(30);
    EXPECT_TRUE(refreshes.isEmpty()) << "a short pull is no refresh";
    t.pullDown(100);
    EXPECT_EQ(refreshes.size(), 1);
    EXPECT_TRUE(t.view.isRefreshing());
    t.pullDown(100);
    EXPECT_EQ(refreshes.size(), 1) << "no second refresh while one runs";
    t.view.endRefreshing();
    EXPECT_FALSE(t.view.isRefreshing());

    QScrollBar *bar = t.view.listView()->verticalScrollBar();
    t.view.setLoadMoreEnabled(true);
    t.view.setHasMore(true);
    // With load-more enabled and more pages available, reaching the bottom emits once and sets
    // isLoadingMore.
    bar->setValue(bar->maximum());
    EXPECT_EQ(loads.size(), 1);
    EXPECT_TRUE(t.view.isLoadingMore());
    // Scrolling away and back while a page loads does not emit again.
    bar->setValue(0);
    bar->setValue(bar->maximum());
    EXPECT_EQ(loads.size(), 1) << "no second page while one loads";
    t.view.endLoadingMore();
    // Once hasMore is false, reaching the bottom emits nothing.
    t.view.setHasMore(false);
    bar->setValue(0);
    bar->setValue(bar->maximum());
    EXPECT_EQ(loads.size(), 1) << "nothing after the last page";
    EXPECT_FALSE(t.view.isLoadingMore());
}

TEST(TableView, ManyRowsAreNotWidgets)
{
    Table t;
    // 5000 rows are painted by the delegate, so the view's child widget count stays small.
    t.model.setRows(numbered(QStringLiteral("row "), 5000));
    QApplication::processEvents();
    // Uniform item sizes let the list place any row without measuring the ones before it.
    EXPECT_TRUE(t.view.listView()->uniformItemSizes());
    EXPECT_LT(t.view.findChildren<QWidget *>().size(), 20);
    t.view.listView()->scrollToBottom();
    // After scrolling to the bottom, the last row's rect overlaps the viewport.
    EXPECT_TRUE(t.view.rowRect(0, 4999).intersects(t.view.listView()->viewport()->rect()));
}

} // namespace
