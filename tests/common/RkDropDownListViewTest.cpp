/*
 * Tests the two-button drop-down bar and the wrapped-tag collection layout by driving real widgets
 * and checking their selection, geometry and delegate reports. The bar tests click the buttons
 * through the mouse or through Click() and record each delegate callback in a Holder. The panel
 * test parents a bar and two panels on one screen widget, resizes that screen and expects the
 * panels to be placed again each time. The layout test builds two header sections of fixed-size
 * tags and traces every expected rectangle from the insets, the spacing and the wrapping.
 */
#include "common/ListPairPanel.h"
#include "common/RkCollectionViewLayout.h"
#include "common/RkDropDownListView.h"
#include "common/RkDropDownListViewDelegate.h"
#include "common/SelectableButton.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One delegate callback: the tapped button's tag, whether it was selected, and whether the other
// button was selected at that moment. The defaulted == lets whole report lists be compared with
// EXPECT_EQ.
struct Report
{
    int tag;
    bool selected;
    bool otherSelected;
    bool operator==(const Report &other) const = default;
};

// Found by GoogleTest through argument lookup, so a failed comparison prints reports as readable
// fields instead of raw bytes.
void PrintTo(const Report &r, std::ostream *os)
{
    *os << "{tag " << r.tag << ", selected " << r.selected << ", other " << r.otherSelected << '}';
}

// Records every selection the bar reports; it keeps the bar so each callback can read the state of
// both buttons.
struct Holder : QObject, RkDropDownListViewDelegate
{
    explicit Holder(RkDropDownListView *bar) : bar(bar) { }
    void RkDropDownListViewDidSelect(SelectableButton *button) override
    {
        // The callback names only the tapped button, so the other one is found by comparing it
        // with btn1().
        SelectableButton *other = button == bar->btn1() ? bar->btn2() : bar->btn1();
        // The states are read inside the callback, so each report shows the selection as it
        // already stands when the delegate is told.
        reports.append({button->tag(), button->isSelected(), other->isSelected()});
    }
    RkDropDownListView *bar;
    QList<Report> reports;
};

TEST(RkDropDownListView, KeepsTheButtonsExclusiveAndReportsEveryTapAfterUpdating)
{
    struct Case
    {
        const char *name;
        QList<int> taps; // 1 = btn1, 2 = btn2
        QList<Report> reports;
        bool btn1, btn2;
    };
    // Taps expected to open and close: tapping a selected button reports it unselected, and
    // tapping the other button reports it selected while the first already reads unselected, so at
    // most one button is ever on.
    const Case cases[] = {
        {"open and close the first", {1, 1}, {{0, true, false}, {0, false, false}}, false, false},
        {"move from the first to the second", {1, 2}, {{0, true, false}, {1, true, false}}, false, true},
        {"move back and close", {2, 1, 1}, {{1, true, false}, {0, true, false}, {0, false, false}}, false, false},
    };
    for (const Case &c : cases) {
        // A new bar and holder for each case, so no selection carries over from an earlier case.
        RkDropDownListView bar;
        bar.resize(320, RkDropDownListView::barHeight());
        Holder holder(&bar);
        bar.setDelegate(&holder);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        for (int tap : c.taps)
            QTest::mouseClick(tap == 1 ? bar.btn1() : bar.btn2(), Qt::LeftButton);
        EXPECT_EQ(holder.reports, c.reports) << c.name;
        EXPECT_EQ(bar.btn1()->isSelected(), c.btn1) << c.name;
        EXPECT_EQ(bar.btn2()->isSelected(), c.btn2) << c.name;
    }
}

TEST(RkDropDownListView, OutletsTagsAndLayout)
{
    RkDropDownListView bar;
    bar.setGeometry(0, 0, 320, RkDropDownListView::barHeight());
    bar.show();
    auto *btn1 = bar.findChild<SelectableButton *>(QStringLiteral("btn1"));
    auto *btn2 = bar.findChild<SelectableButton *>(QStringLiteral("btn2"));
    ASSERT_EQ(btn1, bar.btn1());
    ASSERT_EQ(btn2, bar.btn2());
    EXPECT_EQ(btn1->tag(), 0);
    EXPECT_EQ(btn2->tag(), 1);
    // The bar's fixed height is 42, the same offset at which the panels below are expected to
    // start.
    EXPECT_EQ(bar.height(), 42);
    EXPECT_LT(btn1->geometry().right(), btn2->geometry().left());
    // The buttons split the width evenly, to within one pixel of rounding.
    EXPECT_NEAR(btn1->width(), btn2->width(), 1);
}

TEST(RkDropDownListView, TogglesWithoutADelegateAndForgetsADeletedOne)
{
    RkDropDownListView bar;
    // Click() toggles selection even when no delegate is set.
    bar.Click(bar.btn2());
    EXPECT_TRUE(bar.btn2()->isSelected());
    bar.Click(bar.btn1());
    EXPECT_TRUE(bar.btn1()->isSelected());
    EXPECT_FALSE(bar.btn2()->isSelected());

    auto holder = std::make_unique<Holder>(&bar);
    bar.setDelegate(holder.get());
    // Deleting the holder while it is still set is expected to clear the bar's delegate.
    holder.reset();
    EXPECT_EQ(bar.delegate(), nullptr);
    bar.Click(bar.btn1()); // must not reach the deleted holder
    // btn1 was selected, so this click unselects it, and no callback may reach the destroyed
    // holder.
    EXPECT_FALSE(bar.btn1()->isSelected());
}

// A panel as high as its content asks at the screen's width.
class ContentPanel : public QWidget
{
public:
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return true; }
    // Asking for the width as the height makes the content panel square until the screen cuts it
    // off.
    int heightForWidth(int width) const override { return width; }
};

// The panels drop down under the bar across the screen, each as high as it
// asks but never past the screen's foot, again after every resize; at most
// one shows, on top, and closing unselects both buttons.
TEST(RkDropDownListView, PlacesShowsAndClosesItsTwoPanels)
{
    QWidget screen;
    screen.resize(375, 667);
    auto *bar = new RkDropDownListView(&screen);
    auto *pair = new ListPairPanel(2, 3, &screen);
    auto *content = new ContentPanel(&screen);
    bar->setPanels(pair, content);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    struct Case
    {
        QSize screen;
        QRect pair, content;
    };
    // Panels start at y 42 under the bar and span the width. At 375×667 the content is 375 high;
    // at 320×300 both are cut to 300 − 42 = 258; at 500 wide the content is 500 high and the pair
    // keeps its fixed kHeight.
    const Case cases[] = {
        {{375, 667}, {0, 42, 375, ListPairPanel::kHeight}, {0, 42, 375, 375}},
        {{320, 300}, {0, 42, 320, 258}, {0, 42, 320, 258}},
        {{500, 900}, {0, 42, 500, ListPairPanel::kHeight}, {0, 42, 500, 500}},
    };
    for (const Case &c : cases) {
        screen.resize(c.screen);
        EXPECT_EQ(pair->geometry(), c.pair) << c.screen.width();
        EXPECT_EQ(content->geometry(), c.content) << c.screen.width();
    }
    // The 2 and 3 given to ListPairPanel are the share of the width for its left and right lists.
    EXPECT_EQ(pair->left()->width() * 3, pair->right()->width() * 2) << "the lists share the width 2 : 3";

    bar->Click(bar->btn1());
    // The test calls showPanels itself after each Click, so it checks the panel logic without
    // relying on the bar to call it.
    bar->showPanels(true, false);
    EXPECT_TRUE(pair->isVisible());
    EXPECT_FALSE(content->isVisible());
    bar->Click(bar->btn2());
    bar->showPanels(false, true);
    EXPECT_FALSE(pair->isVisible());
    EXPECT_TRUE(content->isVisible());
    // The point (10, 60) lies inside both panels, so childAt shows which panel is on top.
    EXPECT_EQ(screen.childAt(10, 60), content) << "the shown panel lies over the list";
    // Closing hides both panels and unselects both buttons, even though btn2 had been selected.
    bar->closePanels();
    EXPECT_FALSE(pair->isVisible());
    EXPECT_FALSE(content->isVisible());
    EXPECT_FALSE(bar->btn1()->isSelected());
    EXPECT_FALSE(bar->btn2()->isSelected());
}

// A tag sized by the holding screen, as the grid's item size.
class SizedTag : public QWidget
{
public:
    SizedTag(QWidget *parent, QSize size) : QWidget(parent), m_size(size) { }
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

// Tags are 37 high by default, so a shorter tag shows how items are centred in a line.
QWidget *tagOfSize(QWidget *panel, int width, int height = 37)
{
    return new SizedTag(panel, QSize(width, height));
}

QWidget *headerOfHeight(QWidget *panel, int height)
{
    auto *header = new QWidget(panel);
    header->setFixedHeight(height);
    return header;
}

TEST(RkCollectionViewLayout, SectionsOfHeaderAndWrappedTagsInsideTheInsets)
{
    QWidget panel;
    auto *layout = new RkCollectionViewLayout(&panel);
    const QMargins inset(5, 5, 5, 5);
    QWidget *header0 = headerOfHeight(&panel, 35);
    layout->addSection(header0, inset);
    // 5 + 100 + 10 + 100 + 10 + 90 = 315: the third tag ends on the right inset.
    QWidget *a = tagOfSize(&panel, 100);
    QWidget *b = tagOfSize(&panel, 100);
    QWidget *c = tagOfSize(&panel, 90, 21);
    // A 10-wide tag after c cannot fit on the first line, since c already ends at the right inset,
    // so it must wrap.
    QWidget *d = tagOfSize(&panel, 10);
    for (QWidget *tag : {a, b, c, d})
        layout->addWidget(tag);
    QWidget *header1 = headerOfHeight(&panel, 35);
    layout->addSection(header1, inset);
    QWidget *wide = tagOfSize(&panel, 400);
    QWidget *gone = tagOfSize(&panel, 50);
    // A hidden tag stays in the layout but must take no room.
    gone->hide();
    QWidget *after = tagOfSize(&panel, 50, 21);
    for (QWidget *tag : {wide, gone, after})
        layout->addWidget(tag);
    EXPECT_EQ(layout->sectionCount(), 2);

    layout->setGeometry(QRect(0, 0, 320, 400));
    EXPECT_EQ(header0->geometry(), QRect(0, 0, 320, 35));
    // The first line starts under header0 (35) plus the top inset (5), at y 40, and tags are 10
    // apart: 5 + 100 + 10 = 115 for b.
    EXPECT_EQ(a->geometry(), QRect(5, 40, 100, 37));
    EXPECT_EQ(b->geometry(), QRect(115, 40, 100, 37));
    // c is 21 high in a 37-high line, so it is moved down (37 − 21) / 2 = 8.
    EXPECT_EQ(c->geometry(), QRect(225, 40 + 8, 90, 21)) << "a shorter tag is centred in its line";
    // The second line starts at the end of the first line plus 10 of line spacing: 40 + 37 + 10 =
    // 87.
    EXPECT_EQ(d->geometry(), QRect(5, 87, 10, 37)) << "wraps before crossing the right inset";
    // The next section starts at d's bottom (124) plus the bottom inset (5) = 129.
    EXPECT_EQ(header1->geometry(), QRect(0, 129, 320, 35));
    // Lines start at 129 + 35 + 5 = 169, and the 400-wide tag is cut to 320 − 5 − 5 = 310.
    EXPECT_EQ(wide->geometry(), QRect(5, 169, 310, 37)) << "never wider than the section";
    EXPECT_EQ(after->geometry(), QRect(5, 216, 50, 21)) << "a hidden tag takes no place";
    // The height is the last tag's bottom, 216 + 21, plus the bottom inset of 5.
    EXPECT_EQ(layout->heightForWidth(320), 216 + 21 + 5);
}

} // namespace
