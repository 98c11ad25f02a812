// The book of loads alone, over parts that record what they are told: which
// newer load overtakes which, what an overtaken ending does (nothing), what
// "重新加载" sends again and what a person change forgets.
#include "common/LoadBook.h"
#include "platform/ui/LoadPart.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using Ending = LoadBook::Ending;
using Phase = LoadState::Phase;

// A part that shows rows once it is told so, and draws every refusal as its
// failure (as a table does), or only one nobody said (as a screen does).
class RecordingPart : public QWidget, public LoadPart
{
public:
    bool rows = false;
    bool refusalIsFailure = true;
    // Its content is its owner's, kept when a load starts (the homes' tile area).
    bool keepsContent = false;
    int emptied = 0;

    bool showsContent() const override { return rows; }
    void clearContent() override
    {
        ++emptied;
        rows = rows && keepsContent;
    }
    QWidget *partWidget() override { return this; }
    // The book reads neither: it decides states, not what is drawn.
    QList<QWidget *> contentWidgets() override { return {}; }
    QWidget *failureView() override { return nullptr; }
    // Rows come, as an answer's success puts them in.
    void fill()
    {
        rows = true;
        redraw();
    }
    bool drawsAsFailure(const LoadState &state) const override
    {
        return state.phase == Phase::Unanswered
               || (state.phase == Phase::Refused && (refusalIsFailure || !state.refusalSaid));
    }

protected:
    void drawLoadState() override { }
};

struct Book
{
    Book() { screen.refusalIsFailure = false; }

    RecordingPart screen;
    RecordingPart table;
    QStringList said;
    QStringList sent;
    LoadBook::Ticket last = 0;
    LoadBook book{&screen, [this](const QString &text) { said << text; }};

    // A load of key into part, which records when it is sent again.
    LoadBook::Ticket start(RecordingPart &part, const QString &key, bool continues = false)
    {
        LoadBook::Load load;
        load.key = key;
        load.continues = continues;
        load.again = [this, &part, key] {
            sent << key;
            start(part, key);
        };
        return last = book.started(&part, load);
    }
};

// Whether the older of two loads is still current once the newer starts.
TEST(LoadBookTest, ANewerLoadOfThePartOvertakesTheOlder)
{
    struct Case
    {
        const char *name;
        bool onTheScreen;
        const char *newerKey;
        bool startedByTheOlder;
        bool olderCurrent;
    };
    const Case cases[] = {
        {"the screen, the same load again", true, "100501 {}", false, false},
        {"the screen, another load beside it", true, "100502 {}", false, true},
        {"a table, the same load again", false, "100501 {}", false, false},
        {"a table, another segment's load", false, "100502 {}", false, false},
        {"a table, a load the older's callbacks started", false, "100502 {}", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Book b;
        RecordingPart &part = c.onTheScreen ? b.screen : b.table;
        const LoadBook::Ticket older = b.start(part, QStringLiteral("100501 {}"));
        if (c.startedByTheOlder)
            b.book.setLineage(b.book.lineageOf(older));
        const LoadBook::Ticket newer = b.start(part, QString::fromUtf8(c.newerKey));
        b.book.setLineage({});
        EXPECT_EQ(b.book.isCurrent(older), c.olderCurrent);
        EXPECT_TRUE(b.book.isCurrent(newer));
        if (c.olderCurrent)
            continue;
        // Whichever way the overtaken load ends, the newer one's state stands.
        for (const Ending ending : {Ending::Answered, Ending::Refused, Ending::Unanswered}) {
            EXPECT_FALSE(b.book.ended(older, ending, QStringLiteral("服务繁忙"), false));
            EXPECT_EQ(part.loadState().phase, Phase::Loading);
        }
        EXPECT_TRUE(b.said.isEmpty());
        EXPECT_EQ(b.book.failedCount(), 0) << "an overtaken load is not sent again";
    }
}

// Another load of a table empties it as it starts; the same one asked again
// keeps its rows, and without an answer keeps them in sight and says so.
TEST(LoadBookTest, ATableShowsOnlyItsOwnLoadsAnswer)
{
    Book b;
    const LoadBook::Ticket first = b.start(b.table, QStringLiteral("102101 {\"payState\":\"1\"}"));
    b.table.rows = true;
    ASSERT_TRUE(b.book.ended(first, Ending::Answered));
    EXPECT_EQ(b.table.loadState().phase, Phase::Answered);

    const LoadBook::Ticket again = b.start(b.table, QStringLiteral("102101 {\"payState\":\"1\"}"));
    EXPECT_TRUE(b.table.rows) << "the same list asked again keeps its rows";
    EXPECT_EQ(b.table.loadState().phase, Phase::Answered);
    ASSERT_TRUE(b.book.ended(again, Ending::Unanswered));
    EXPECT_TRUE(b.table.rows);
    EXPECT_EQ(b.said, QStringList{QStringLiteral("无法连接到服务器")});
    EXPECT_EQ(b.book.failedCount(), 0);

    const LoadBook::Ticket other = b.start(b.table, QStringLiteral("102101 {\"payState\":\"0\"}"));
    EXPECT_FALSE(b.table.rows) << "another segment's load empties the table";
    EXPECT_EQ(b.table.loadState().phase, Phase::Loading);
    ASSERT_TRUE(b.book.ended(other, Ending::Unanswered));
    EXPECT_EQ(b.table.loadState().phase, Phase::Unanswered);
    EXPECT_EQ(b.book.failedCount(), 1);
}

// A refusal the part draws as its failure is sent again like a load without an
// answer; one the screen said elsewhere is not.
TEST(LoadBookTest, ReloadSendsAgainWhatItsPartsDrawAsFailureEachOnce)
{
    Book b;
    b.book.ended(b.start(b.screen, QStringLiteral("100501 {}")), Ending::Unanswered);
    b.book.ended(b.start(b.screen, QStringLiteral("100503 {}")), Ending::Refused, QStringLiteral("已停诊"), true);
    const LoadBook::Ticket guide = b.start(b.screen, QStringLiteral("100504 {}"));
    b.book.setLineage(b.book.lineageOf(guide));
    const LoadBook::Ticket floors = b.start(b.screen, QStringLiteral("100502 {}"));
    b.book.setLineage({});
    b.book.ended(guide, Ending::Refused, QString(), false);
    b.book.ended(floors, Ending::Unanswered);
    b.book.ended(b.start(b.table, QStringLiteral("102101 {}")), Ending::Refused, QStringLiteral("暂无记录"), true);
    EXPECT_EQ(b.screen.loadState().phase, Phase::Unanswered);
    EXPECT_EQ(b.table.loadState(), (LoadState{Phase::Refused, QStringLiteral("暂无记录"), true}));
    EXPECT_EQ(b.book.failedCount(), 4);

    b.book.reloadAll();
    EXPECT_EQ(b.sent, (QStringList{"100501 {}", "100504 {}", "102101 {}"}))
        << "the floors go again with the guide, a refusal said in an alert stays said";
    EXPECT_EQ(b.screen.loadState().phase, Phase::Loading);
    EXPECT_EQ(b.table.loadState().phase, Phase::Loading);
    EXPECT_EQ(b.book.failedCount(), 0);
}

// A refusal of a table is its failure where it finds no rows. Over rows in
// sight (an earlier answer's, or stored ones) it leaves them there and is
// said in a toast where nobody said it, in its own words or else in plain
// ones; over an earlier answer's rows it is not sent again.
TEST(LoadBookTest, ARefusalOverRowsInSightKeepsThemAndIsSaidWhereNobodySaidIt)
{
    struct Case
    {
        const char *name;
        bool earlierAnswer; // the same load answered first, its rows in sight
        bool storedRows;    // rows that stand without any answer
        QString words;
        bool said;
        bool failureView;
        QStringList toasts;
        int failed;
    };
    const QString words = QStringLiteral("挂号记录查询繁忙，请稍后再试");
    const Case cases[] = {
        {"no rows", false, false, words, false, true, {}, 1},
        {"no rows, said in an alert", false, false, words, true, true, {}, 1},
        {"asked again over rows", true, false, words, false, false, {words}, 0},
        {"asked again over rows, without words", true, false, QString(), false, false, {"加载失败，请稍后重试"}, 0},
        {"asked again over rows, said in an alert", true, false, words, true, false, {}, 0},
        {"over stored rows", false, true, words, false, false, {words}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Book b;
        const QString key = QStringLiteral("100901 {}");
        b.table.keepsContent = c.storedRows;
        b.table.rows = c.storedRows;
        if (c.earlierAnswer) {
            const LoadBook::Ticket first = b.start(b.table, key);
            b.table.fill();
            ASSERT_TRUE(b.book.ended(first, Ending::Answered));
        }
        ASSERT_TRUE(b.book.ended(b.start(b.table, key), Ending::Refused, c.words, c.said));
        EXPECT_EQ(b.table.rows, !c.failureView) << "the rows in sight stay";
        EXPECT_EQ(b.table.showsFailure(), c.failureView);
        EXPECT_EQ(b.said, c.toasts);
        EXPECT_EQ(b.book.failedCount(), c.failed);
    }
}

// Another person: no ticket of the previous one is current, and every part is
// emptied and says nothing until a new load ends.
TEST(LoadBookTest, APersonChangeForgetsEveryLoad)
{
    Book b;
    const LoadBook::Ticket onTheWay = b.start(b.table, QStringLiteral("100602 {\"psnId\":\"880001\"}"));
    b.book.ended(b.start(b.screen, QStringLiteral("100203 {\"psnId\":\"880001\"}")), Ending::Unanswered);
    b.table.rows = true;

    b.book.forgetPerson();
    EXPECT_FALSE(b.book.isCurrent(onTheWay));
    EXPECT_FALSE(b.book.ended(onTheWay, Ending::Answered));
    EXPECT_FALSE(b.table.rows);
    EXPECT_EQ(b.table.loadState().phase, Phase::Unasked);
    EXPECT_EQ(b.screen.loadState().phase, Phase::Unasked);
    b.book.reloadAll();
    EXPECT_TRUE(b.sent.isEmpty()) << "nothing of the previous person goes again";
}

// Rows the screen put back from an answer it kept: the loads of the part on
// their way are overtaken, and it says it was answered.
TEST(LoadBookTest, RowsShownWithoutAskingOvertakeTheLoadsOnTheirWay)
{
    Book b;
    const LoadBook::Ticket mine = b.start(b.table, QStringLiteral("100801 {}"));
    b.table.rows = true;
    b.book.shown(&b.table, QStringLiteral("100802 {}"));
    EXPECT_FALSE(b.book.isCurrent(mine));
    EXPECT_TRUE(b.table.rows);
    EXPECT_EQ(b.table.loadState().phase, Phase::Answered);
    b.start(b.table, QStringLiteral("100802 {}"));
    EXPECT_TRUE(b.table.rows) << "asked again, the rows shown stay";
}

// Content that came while the failure view was up is not in sight: sent
// again and failing again, the load is said there alone, not in a toast too.
TEST(LoadBookTest, AFailureOverContentHeldUnderItIsSaidByTheFailureViewAlone)
{
    Book b;
    b.table.keepsContent = true;
    const LoadBook::Ticket parameters = b.start(b.table, QStringLiteral("10010701 {}"));
    b.book.setLineage(b.book.lineageOf(parameters));
    const LoadBook::Ticket tiles = b.start(b.table, QStringLiteral("300106 {}"));
    b.book.setLineage({});
    ASSERT_TRUE(b.book.ended(parameters, Ending::Unanswered));
    b.table.fill();
    ASSERT_TRUE(b.book.ended(tiles, Ending::Answered));
    EXPECT_TRUE(b.table.showsFailure()) << "the failure still current wins";
    EXPECT_FALSE(b.table.contentInSight());

    b.book.reloadAll();
    EXPECT_EQ(b.sent, QStringList{QStringLiteral("10010701 {}")});
    EXPECT_FALSE(b.table.showsFailure());
    EXPECT_FALSE(b.table.contentInSight()) << "held while it goes again";
    ASSERT_TRUE(b.book.ended(b.last, Ending::Unanswered));
    EXPECT_TRUE(b.table.showsFailure());
    EXPECT_TRUE(b.said.isEmpty()) << "said twice: " << b.said.join(u',').toStdString();

    b.book.reloadAll();
    ASSERT_TRUE(b.book.ended(b.last, Ending::Answered));
    EXPECT_FALSE(b.table.showsFailure());
    EXPECT_TRUE(b.table.contentInSight());
}

} // namespace
