/*
 * Checks PayDeskQuery, which decides from an order's filled fields which kind of query to make
 * (registration, checkup, charge or settlement). For that kind it then builds the JSON arguments
 * and function code, the values handed over with the query, and where to land once the answer's
 * state is known. Stored supplies the hospital id when the order names none, together with the
 * person and card ids.
 */
#include "payments/models/PayDeskQuery.h"

#include <gtest/gtest.h>

namespace {

TEST(PayDeskQueryTest, ArgumentsByKindWithTheOrdersOwnHospital)
{
    const PayDeskQuery::Stored stored{"2002", "880001", "110101199003071234"};
    PayDeskQuery::Order order;
    order.orderId = "GH1";
    // With only orderId set and the flag false, the order counts as a registration.
    EXPECT_EQ(PayDeskQuery::kindOf(order, false), PayDeskQuery::Kind::Registration);
    EXPECT_EQ(PayDeskQuery::args(PayDeskQuery::Kind::Registration, order, stored),
              (QJsonObject{{"orderId", "GH1"}, {"hosId", "2002"}, {"psnId", "880001"}}))
        << "no hospital handed over: the stored choice";
    // Once the order names its own hospital, that id replaces the stored "2002".
    order.hosId = "1001";
    EXPECT_EQ(PayDeskQuery::args(PayDeskQuery::Kind::Registration, order, stored),
              (QJsonObject{{"orderId", "GH1"}, {"hosId", "1001"}, {"psnId", "880001"}}));

    PayDeskQuery::Order checkup;
    checkup.platCheckupId = "C7";
    EXPECT_EQ(PayDeskQuery::kindOf(checkup, false), PayDeskQuery::Kind::Checkup);
    // A checkup query sends only its own id, with no hospital or person, and no system code.
    EXPECT_EQ(PayDeskQuery::args(PayDeskQuery::Kind::Checkup, checkup, stored), (QJsonObject{{"platCheckupId", "C7"}}));
    EXPECT_FALSE(PayDeskQuery::sendsSystemCode(PayDeskQuery::Kind::Checkup));
    EXPECT_EQ(PayDeskQuery::funcode(PayDeskQuery::Kind::Checkup), QStringLiteral("102408"));

    PayDeskQuery::Order charge;
    charge.costDic.charge.platOrderId = "PO1";
    charge.costDic.appointmentNumber = "A1";
    charge.costDic.resDate = "20261212";
    charge.costDic.transactNo = "T1";
    charge.costDic.patientId = "P9";
    charge.costDic.payState = "1";
    charge.hosId = "1001";
    // A filled costDic marks a charge; its arguments come from that record, with hosPatientId
    // taken from patientId and hosId from the order.
    EXPECT_EQ(PayDeskQuery::kindOf(charge, false), PayDeskQuery::Kind::Charge);
    EXPECT_EQ(PayDeskQuery::args(PayDeskQuery::Kind::Charge, charge, stored), (QJsonObject{{"hosId", "1001"},
                                                                                           {"appointmentNumber", "A1"},
                                                                                           {"resDate", "20261212"},
                                                                                           {"transactNo", "T1"},
                                                                                           {"hosPatientId", "P9"},
                                                                                           {"payState", "1"},
                                                                                           {"platOrderId", "PO1"}}));

    PayDeskQuery::Order settlement;
    settlement.platOrderId = "PO2";
    // With the flag true, an order carrying platOrderId is a settlement, sent with the stored
    // hospital and card id.
    EXPECT_EQ(PayDeskQuery::kindOf(settlement, true), PayDeskQuery::Kind::Settlement);
    EXPECT_EQ(PayDeskQuery::args(PayDeskQuery::Kind::Settlement, settlement, stored),
              (QJsonObject{{"hosId", "2002"}, {"platOrderId", "PO2"}, {"cardId", "110101199003071234"}}));
    EXPECT_EQ(PayDeskQuery::funcode(PayDeskQuery::Kind::Settlement), QStringLiteral("102102"));
}

// A charge's answer names no charge: the desk hands over the total its
// opener showed, by which the reader tells it; an order names itself.
TEST(PayDeskQueryTest, AChargesTotalIsHandedOverWithItsQuery)
{
    using Kind = PayDeskQuery::Kind;
    PayDeskQuery::Order order;
    order.orderId = "GH1";
    order.platCheckupId = "C7";
    order.costDic.charge.totalCost = "86.40";
    order.totalCost = "12.50";
    // The order has every total set, yet registration and checkup hand over nothing, and each of
    // the other two kinds picks its own field: a charge its costDic.charge.totalCost, a settlement
    // its order.totalCost.
    EXPECT_TRUE(PayDeskQuery::handedOver(Kind::Registration, order).isEmpty());
    EXPECT_TRUE(PayDeskQuery::handedOver(Kind::Checkup, order).isEmpty());
    EXPECT_EQ(PayDeskQuery::handedOver(Kind::Charge, order), (QHash<QString, QString>{{"totalCost", "86.40"}}));
    EXPECT_EQ(PayDeskQuery::handedOver(Kind::Settlement, order), (QHash<QString, QString>{{"totalCost", "12.50"}}));
}

TEST(PayDeskQueryTest, LandingByTheAnswer)
{
    using Kind = PayDeskQuery::Kind;
    using Landing = PayDeskQuery::Landing;
    struct Case
    {
        Kind kind;
        int state; // the answer's orderStatus or payState, as its record's reader read it
        Landing landing;
    };
    // State 50 sends a registration or checkup to a notice before the opener, state 0 puts a
    // charge or settlement below the opener, and every other state listed returns to the opener.
    const Case cases[] = {
        {Kind::Registration, 50, Landing::NoticeThenOpener},
        {Kind::Registration, 0, Landing::Opener},
        {Kind::Registration, 10, Landing::Opener},
        {Kind::Checkup, 50, Landing::NoticeThenOpener},
        {Kind::Checkup, 60, Landing::Opener},
        {Kind::Charge, 0, Landing::BelowOpener},
        {Kind::Charge, 1, Landing::Opener},
        {Kind::Settlement, 0, Landing::BelowOpener},
        {Kind::Settlement, 2, Landing::Opener},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PayDeskQuery::landing(c.kind, c.state), c.landing) << int(c.kind);
}

} // namespace
