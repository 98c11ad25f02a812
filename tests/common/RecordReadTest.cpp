// The answer to a code the table marks as one record's (ServiceCodes) is
// believed only as a record's reader reads it, given the id the call asked by
// the argument the table names: read any other way, or refused by its reader,
// it is no usable answer, and the screen's failure view says so.
#include "common/BaseViewController.h"
#include "common/RequestScope.h"
#include "platform/json/AskedRecord.h"
#include "platform/ui/LoadFailedView.h"
#include "support/ScreenHarness.h"

#include <QJsonObject>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

// Named: its helpers share a unit with the other tests of the folder.
namespace RecordRead {
namespace {

using Errors = RequestScope::Errors;

class RecordScreen : public BaseViewController
{
public:
    RecordScreen() : BaseViewController(PersonData::Record) { }
};

// An order, read with what was asked: the one that names the id asked.
struct AskedOrder
{
    QString orderId;
    static std::optional<AskedOrder> from(const QJsonValue &answer, const AskedRecord &asked)
    {
        const QJsonValue named = answer.toObject().value(QStringLiteral("orderId"));
        if (!asked.isNamedBy(named))
            return std::nullopt;
        return AskedOrder{named.toString()};
    }
};

// The same answer read without what was asked: any object.
struct AnyOrder
{
    static std::optional<AnyOrder> from(const QJsonValue &answer)
    {
        return answer.isObject() ? std::optional<AnyOrder>(AnyOrder{}) : std::nullopt;
    }
};

TEST(RecordReadTest, ARecordIsBelievedOnlyAsItsReaderReadsTheIdAsked)
{
    const QJsonObject asked{{QStringLiteral("orderId"), QStringLiteral("GH1")},
                            {QStringLiteral("hosId"), QStringLiteral("1001")}};
    struct Case
    {
        const char *name;
        const char *funcode;
        const char *answeredId;
        // Starts the call; heard counts the success steps run.
        std::function<void(RecordScreen *, const QJsonObject &, int *heard)> start;
        bool believed;
    };
    const auto byItsReader = [](RecordScreen *screen, const QJsonObject &args, int *heard) {
        screen->api()
            .call<AskedOrder>(QStringLiteral("100903"), args, Errors::Silent)
            .success([heard](const AskedOrder &order) { *heard += order.orderId == u"GH1" ? 1 : 100; });
    };
    const Case cases[] = {
        {"the record asked, by its reader", "100903", "GH1", byItsReader, true},
        {"another record, by its reader", "100903", "GH2", byItsReader, false},
        {"the record asked, by a reader of anything", "100903", "GH1",
         [](RecordScreen *screen, const QJsonObject &args, int *heard) {
             screen->api().call<AnyOrder>(QStringLiteral("100903"), args, Errors::Silent).success([heard] {
                 ++*heard;
             });
         },
         false},
        {"the record asked, as raw JSON", "100903", "GH1",
         [](RecordScreen *screen, const QJsonObject &args, int *heard) {
             screen->api().call<QJsonValue>(QStringLiteral("100903"), args, Errors::Silent).success([heard] {
                 ++*heard;
             });
         },
         false},
        {"another record, nobody reading it", "100903", "GH2",
         [](RecordScreen *screen, const QJsonObject &args, int *) {
             screen->api().call<AskedOrder>(QStringLiteral("100903"), args, Errors::Silent);
         },
         false},
        // A code that answers no record is read as ever.
        {"the hospital's information, by a reader of anything", "100501", "GH2",
         [](RecordScreen *screen, const QJsonObject &args, int *heard) {
             screen->api().call<AnyOrder>(QStringLiteral("100501"), args, Errors::Silent).success([heard] {
                 ++*heard;
             });
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new RecordScreen;
        h.showInStack(screen);
        h.http.answerData(QString::fromLatin1(c.funcode),
                          QJsonObject{{QStringLiteral("orderId"), QString::fromLatin1(c.answeredId)}});
        int heard = 0;
        c.start(screen, asked, &heard);
        h.flush();
        EXPECT_EQ(heard, c.believed ? 1 : 0);
        LoadFailedView *failed = screen->shownLoadFailedView();
        if (c.believed) {
            EXPECT_EQ(failed, nullptr);
            continue;
        }
        EXPECT_NE(failed, nullptr);
        if (failed) {
            EXPECT_EQ(failed->label()->text(), RequestScope::unreadableAnswerText());
        }
        EXPECT_EQ(h.http.count(QString::fromLatin1(c.funcode)), 1);
    }
}

// A charge, read with what its opener handed over: its answer names no
// charge, so its total tells it.
struct HandedCharge
{
    static std::optional<HandedCharge> from(const QJsonValue &answer, const AskedRecord &asked)
    {
        if (!asked.hasHandedOver(u"totalCost", answer.toObject().value(QStringLiteral("totalCost"))))
            return std::nullopt;
        return HandedCharge{};
    }
};

// What the opener handed over reaches the record's reader, whichever builder
// call comes first; without it, or with another value, the answer is none.
TEST(RecordReadTest, WhatTheOpenerHandedOverReachesTheReaderInAnyOrder)
{
    const QJsonObject args{{QStringLiteral("platOrderId"), QStringLiteral("S1")}};
    const QHash<QString, QString> row{{QStringLiteral("totalCost"), QStringLiteral("86.40")}};
    struct Case
    {
        const char *name;
        const char *answeredTotal;
        std::function<void(RecordScreen *, const QHash<QString, QString> &, const QJsonObject &, int *)> start;
        bool believed;
    };
    const auto askingFirst = [](RecordScreen *screen, const QHash<QString, QString> &handed, const QJsonObject &args,
                                int *heard) {
        screen->api()
            .call<HandedCharge>(QStringLiteral("102102"), args, Errors::Silent)
            .asking(handed)
            .success([heard] { ++*heard; });
    };
    const auto askingLast = [](RecordScreen *screen, const QHash<QString, QString> &handed, const QJsonObject &args,
                               int *heard) {
        screen->api()
            .call<HandedCharge>(QStringLiteral("102102"), args, Errors::Silent)
            .success([heard] { ++*heard; })
            .asking(handed);
    };
    const auto notAsking = [](RecordScreen *screen, const QHash<QString, QString> &, const QJsonObject &args,
                              int *heard) {
        screen->api().call<HandedCharge>(QStringLiteral("102102"), args, Errors::Silent).success([heard] { ++*heard; });
    };
    const Case cases[] = {
        {"handed over before success", "86.40", askingFirst, true},
        {"handed over after success", "86.40", askingLast, true},
        {"another total", "86.41", askingFirst, false},
        {"another total, handed over after success", "86.41", askingLast, false},
        {"nothing handed over", "86.40", notAsking, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::signIn();
        auto *screen = new RecordScreen;
        h.showInStack(screen);
        h.http.answerData(QStringLiteral("102102"),
                          QJsonObject{{QStringLiteral("totalCost"), QString::fromLatin1(c.answeredTotal)}});
        int heard = 0;
        c.start(screen, row, args, &heard);
        h.flush();
        EXPECT_EQ(heard, c.believed ? 1 : 0);
        EXPECT_EQ(screen->shownLoadFailedView() == nullptr, c.believed);
    }
}

} // namespace
} // namespace RecordRead
