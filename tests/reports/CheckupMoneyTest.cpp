/*
 * Feeds every amount from MoneyAmounts through the three checkup screens that show money and
 * checks the text each one displays. The fixture signs in a patient, chooses a hospital and
 * registers the reports screens before each case. Each test then scripts the service's answer for
 * a function code, opens the screen over home, and flushes so that answer is delivered. Finally it
 * reads a label or a model role. The catalogue wraps the amount as 售价：…元, the booking form appends
 * 元, and the package detail and order total show it bare.
 */
#include "ReportsScreenTest.h"

#include "platform/ui/TableView.h"
#include "reports/PhysicalExaminationDetailViewController.h"
#include "reports/PhysicalExaminationInfoViewController.h"
#include "reports/PhysicalExaminationOrdersDetailViewController.h"
#include "reports/PhysicalExaminationTableViewCell.h"
#include "reports/PhysicalExaminationViewController.h"
#include "reports/ReportsScreens.h"
#include "support/MoneyAmounts.h"

#include <QLabel>

using namespace ReportsTest;

namespace {

// The checkup screens show a package's price and an order's total with the
// cents that were sent, as text or as a JSON number.
class MoneyOnCheckupScreens : public ::testing::TestWithParam<MoneyAmounts::Amount>
{
public:
    // Google Test builds a new fixture for every test, so the sign-in, the hospital and the screen
    // registrations are in place before any screen is created.
    MoneyOnCheckupScreens()
    {
        ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
        ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
        ReportsScreens::registerAll();
    }

    // The JSON value put into the service's answer and the text the screen must show for it, both
    // taken from the current parameter.
    const QJsonValue &sent() const { return GetParam().sent; }
    const QString &shown() const { return GetParam().shown; }

    ScreenHarness h;
};

TEST_P(MoneyOnCheckupScreens, CataloguePrice)
{
    // Both catalogue requests are answered before the screen opens: 102401 with no package types,
    // and 102402 with a single one-page package whose price is the parameter.
    h.http.answerData("102401", QJsonObject{{"packageTypeList", QJsonArray{}}});
    h.http.answerData(
        "102402",
        QJsonObject{{"packageList",
                     QJsonArray{QJsonObject{{"packageCode", "P1"}, {"packageName", "入职套餐"}, {"price", sent()}}}},
                    {"pager", QJsonObject{{"totalPages", 1}}}});
    auto *screen = new PhysicalExaminationViewController;
    openOverHome(h, screen);
    h.flush();
    // Row 0's PriceRole carries the whole label text, prefix and unit included.
    const QAbstractItemModel *rows = screen->phyExamTableview()->model();
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->index(0, 0).data(PhysicalExaminationTableViewCell::PriceRole).toString(),
              QStringLiteral("售价：%1元").arg(shown()));
}

TEST_P(MoneyOnCheckupScreens, PackageAndBookingFormPrice)
{
    h.http.answerData("102403", QJsonObject{{"packageCode", "P1"}, {"packageName", "入职套餐"}, {"price", sent()}});
    auto *detail = new PhysicalExaminationDetailViewController;
    detail->setPackageCode("P1");
    openOverHome(h, detail);
    h.flush();
    EXPECT_EQ(detail->lblPrice()->text(), shown());

    // Buying opens the booking form, which repeats the same price with 元 appended.
    ScreenHarness::tap(detail->buyButton());
    h.flush();
    auto *form = h.top<PhysicalExaminationInfoViewController>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->lblPrice()->text(), shown() + QStringLiteral("元"));
}

TEST_P(MoneyOnCheckupScreens, OrderTotal)
{
    const QJsonObject order{{"platCheckupId", "C9"}, {"packageName", "入职"},         {"allprice", sent()},
                            {"resDate", "20261220"}, {"orderTime", "上午"},           {"orderStatus", 50},
                            {"patName", "张三"},     {"cardId", "110101199001011234"}};
    h.http.answerData("102408", QJsonObject{{"order", order}});
    auto *detail = new PhysicalExaminationOrdersDetailViewController;
    detail->setPlatCheckupId("C9");
    openOverHome(h, detail);
    h.flush();
    EXPECT_EQ(detail->lblAllPrice()->text(), shown());
}

// The name generator labels each instance by its amount, so a failure reports which amount broke.
INSTANTIATE_TEST_SUITE_P(Amounts, MoneyOnCheckupScreens, ::testing::ValuesIn(MoneyAmounts::all()),
                         [](const auto &info) { return MoneyAmounts::name(info.param); });

} // namespace
