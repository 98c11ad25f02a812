// Every kind of part a load fills shows its content or its failure view,
// never both. A load of the part gets no answer, or is refused by a code
// nobody says, while the part shows nothing: a refusal is no empty answer.
// A later load, started from its callbacks as the homes' start does,
// answers and puts content in. The failure view stays up, alone:
// what came is neither seen nor tapped (a tap where "重新加载" is reaches
// "重新加载"), until the load sent again is answered.
#include "app/InSight.h"
#include "common/BaseViewController.h"
#include "common/RequestScope.h"
#include "platform/ui/LoadArea.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/TableModel.h"
#include "platform/ui/TableView.h"
#include "registration/PriceFailureBar.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

enum class Kind { Screen, Table, TileArea, PriceBar };

class PartScreen : public BaseViewController
{
public:
    PartScreen() : BaseViewController(PersonData::None) { }
};

// One part in a screen, as the test sees it.
struct Part
{
    // The part the loads fill; nullptr: the screen itself.
    LoadPart *part = nullptr;
    // Its failure view while it is up.
    std::function<QWidget *()> failure;
    std::function<QAbstractButton *()> reload;
    // Puts in what an answer gives: once, over the whole of the part's room.
    // Nothing for a part that shows nothing of its own.
    std::function<QWidget *()> fill;
    // Taps its content got.
    std::function<int()> contentTaps;
};

struct PartCase
{
    const char *name;
    Kind kind;
    // The failing load is refused by a code, with words, instead of getting no answer.
    bool refused;
};

const QString kRefusedWords = QStringLiteral("医院系统升级中，暂停服务");

class EveryPartTest : public ::testing::TestWithParam<PartCase>, protected ScreenHarness
{
protected:
    void SetUp() override
    {
        screen = new PartScreen;
        show(screen);
        layout = new QVBoxLayout(screen);
        layout->setContentsMargins(0, 0, 0, 0);
        part = make(GetParam().kind);
        flush();
    }

    Part make(Kind kind)
    {
        Part made;
        switch (kind) {
        case Kind::Screen:
            made.failure = [this] { return screen->shownLoadFailedView(); };
            made.reload = [this]() -> QAbstractButton * {
                LoadFailedView *view = screen->shownLoadFailedView();
                return view ? view->reloadButton() : nullptr;
            };
            made.fill = [this] { return button(screen, [this](QPushButton *b) { b->setGeometry(screen->rect()); }); };
            made.contentTaps = [this] { return taps; };
            break;
        case Kind::Table: {
            auto *table = new TableView(screen);
            auto *model = new TableModel<QString>(
                [](const QString &row, int role) { return role == Qt::DisplayRole ? QVariant(row) : QVariant(); },
                table);
            table->setModel(model);
            layout->addWidget(table);
            QObject::connect(table, &TableView::rowTapped, screen, [this] { ++taps; });
            made.part = table;
            made.failure = [table] { return table->loadFailedView(); };
            made.reload = [table] { return table->loadFailedView()->reloadButton(); };
            made.fill = [table, model]() -> QWidget * {
                QStringList rows;
                for (int i = 0; i < 40; ++i)
                    rows << QStringLiteral("第%1行").arg(i + 1);
                model->setRows(rows);
                return table->listView();
            };
            made.contentTaps = [this] { return taps; };
            break;
        }
        case Kind::TileArea: {
            auto *area = new LoadArea(screen);
            area->setMinimumHeight(300);
            layout->addWidget(area);
            layout->addStretch(1);
            area->setShowsContent([this] { return bool(content); });
            made.part = area;
            made.failure = [area] { return area->loadFailedView(); };
            made.reload = [area] { return area->loadFailedView()->reloadButton(); };
            made.fill = [this, area] {
                return button(area, [area](QPushButton *b) {
                    b->setMinimumHeight(300);
                    area->contentLayout()->addWidget(b);
                });
            };
            made.contentTaps = [this] { return taps; };
            break;
        }
        case Kind::PriceBar: {
            layout->addStretch(1);
            auto *bar = new PriceFailureBar(screen);
            layout->addWidget(bar);
            made.part = bar;
            made.failure = [bar] { return bar; };
            made.reload = [bar] { return bar->retryButton(); };
            made.fill = []() -> QWidget * { return nullptr; };
            made.contentTaps = [] { return 0; };
            break;
        }
        }
        return made;
    }

    // The content button, made once, as an answer's success builds it.
    QWidget *button(QWidget *parent, const std::function<void(QPushButton *)> &place)
    {
        if (!content) {
            auto *made = new QPushButton(QStringLiteral("门诊缴费"), parent);
            QObject::connect(made, &QPushButton::clicked, screen, [this] { ++taps; });
            place(made);
            made->show();
            content = made;
        }
        return content;
    }

    // The load of the part that gets no answer, and from its callbacks the
    // load that puts content in.
    void load()
    {
        auto failing = screen->api().call<QJsonValue>(QStringLiteral("10010701"), {}, RequestScope::Errors::Silent);
        if (part.part)
            failing.fills(part.part);
        failing.complete([this] {
            auto filling = screen->api().call<QJsonValue>(QStringLiteral("300106"), {}, RequestScope::Errors::Silent);
            if (part.part)
                filling.fills(part.part);
            filling.success([this] { filled = part.fill(); });
        });
    }

    // Seen, and what a tap at its middle reaches.
    bool inSight(QWidget *widget) const
    {
        if (!widget || !InSight::isShown(widget))
            return false;
        QWidget *top = widget->window();
        QWidget *hit = top->childAt(widget->mapTo(top, widget->rect().center()));
        return hit && (hit == widget || widget->isAncestorOf(hit));
    }

    // The failing load's ending, as the case has it.
    void scriptTheFailure()
    {
        if (GetParam().refused)
            http.answer(QStringLiteral("10010701"), QJsonObject{{"code", 1}, {"messageOut", kRefusedWords}});
        else
            http.fail(QStringLiteral("10010701"));
    }

    void expectOnlyTheFailure(const char *when)
    {
        SCOPED_TRACE(when);
        QWidget *failure = part.failure();
        ASSERT_TRUE(failure && InSight::isShown(failure)) << "its failure view is up";
        if (GetParam().refused) {
            const QList<QLabel *> labels = failure->findChildren<QLabel *>();
            EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
                return label->text() == kRefusedWords;
            })) << "it says the refusal's words";
        }
        ASSERT_TRUE(part.reload() && inSight(part.reload())) << "a tap on 重新加载 reaches it";
        EXPECT_FALSE(inSight(filled)) << "what came meanwhile lies neither over it nor beside it";
    }

    QPointer<PartScreen> screen;
    QVBoxLayout *layout = nullptr;
    Part part;
    QPointer<QWidget> content;
    QPointer<QWidget> filled;
    int taps = 0;
};

TEST_P(EveryPartTest, WhatAnswersWhileItsFailureIsUpStaysUnderItUntilTheFailureIsAnswered)
{
    scriptTheFailure();
    http.answerData(QStringLiteral("300106"), QJsonObject{{"list", QJsonArray()}});
    load();
    flush();
    ASSERT_EQ(bool(filled), GetParam().kind != Kind::PriceBar) << "the later load answered";
    expectOnlyTheFailure("the later load answered");

    // Tapped where a person taps it, "重新加载" sends again what failed.
    http.clearRequests();
    tapInWindow(part.reload());
    flush();
    EXPECT_EQ(http.count(QStringLiteral("10010701")), 1);
    EXPECT_EQ(part.contentTaps(), 0);
    expectOnlyTheFailure("sent again without an answer");

    http.clearScript();
    http.answerData(QStringLiteral("10010701"), QJsonObject{{"list", QJsonArray()}});
    http.answerData(QStringLiteral("300106"), QJsonObject{{"list", QJsonArray()}});
    tapInWindow(part.reload());
    flush();
    QWidget *failure = part.failure();
    EXPECT_FALSE(failure && InSight::isShown(failure)) << "answered, no failure view is up";
    if (GetParam().kind != Kind::PriceBar) {
        EXPECT_TRUE(inSight(filled)) << "what came is in sight";
    }
    EXPECT_EQ(part.contentTaps(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfPart, EveryPartTest,
                         ::testing::Values(PartCase{"TheScreen", Kind::Screen, false},
                                           PartCase{"ATable", Kind::Table, false},
                                           PartCase{"TheHomesTileArea", Kind::TileArea, false},
                                           PartCase{"TheBookingsPriceBar", Kind::PriceBar, false},
                                           PartCase{"TheScreenRefused", Kind::Screen, true},
                                           PartCase{"ATableRefused", Kind::Table, true},
                                           PartCase{"TheHomesTileAreaRefused", Kind::TileArea, true},
                                           PartCase{"TheBookingsPriceBarRefused", Kind::PriceBar, true}),
                         [](const ::testing::TestParamInfo<PartCase> &info) { return std::string(info.param.name); });

} // namespace
