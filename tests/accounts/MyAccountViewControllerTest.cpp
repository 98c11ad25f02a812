/*
 * Tests the account screen: its rows for the signed-in user and the default card, how the card row
 * depends on the hospital's must-card parameter and on what has loaded, where its rows lead, the
 * reload on each showing, the head picture upload, and the change-of-name screen's rules. A global
 * environment and the fixture's SetUp register the account models, and TearDown clears both
 * photo-picker presenters so a scripted picker does not reach later tests. accountUser and
 * accountCard build the JSON the scripted answers return, and shown() reads the table back as
 * strings to compare. Each test scripts answers on a ScreenHarness before showing a screen, then
 * flushes and reads requests, rows and alerts.
 */
#include "accounts/ChangeNameViewController.h"
#include "accounts/ChooseCardViewController.h"
#include "accounts/MeHeadTableViewCell.h"
#include "accounts/models/AccountsModels.h"
#include "accounts/MyAccountViewController.h"
#include "accounts/MyCardTableViewCell.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PhotoPicker.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The mapper keeps what it learnt of a model class on first use, so the
// card and relation models are known before any test of this program
// decodes a user, as the app registers them at launch.
class AccountModelsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { AccountsModels::registerAll(); }
};
// The variable only forces the registration when statics are initialised. Google Test takes
// ownership of the environment and calls its SetUp before any test runs.
[[maybe_unused]] ::testing::Environment *const kAccountModelsEnvironment =
    ::testing::AddGlobalTestEnvironment(new AccountModelsEnvironment);

// A user answer for 100203 whose cardList is empty unless cards are given.
QJsonObject accountUser(const QJsonArray &cards = {})
{
    return QJsonObject{{"name", "张三"},          {"idCard", "110101199003071234"},
                       {"mobile", "13800138000"}, {"sex", ""},
                       {"picture", ""},           {"cardList", cards}};
}

// The id equals the number. In the first test, the list card with defaultFlag "1" is the one
// shown, over a card with "0".
QJsonObject accountCard(const char *number, const char *flag, const char *typeName = "诊疗卡")
{
    return QJsonObject{{"cardType", "1"},       {"cardTypeName", typeName}, {"cardNumber", number}, {"hosId", "1001"},
                       {"hosName", "示例医院"}, {"defaultFlag", flag},      {"id", number}};
}

class MyAccountTest : public ::testing::Test
{
protected:
    void SetUp() override { AccountsModels::registerAll(); }
    void TearDown() override
    {
        PhotoPicker::setPresenter(PhotoPicker::Source::PhotoLibrary, {});
        PhotoPicker::setPresenter(PhotoPicker::Source::Camera, {});
    }

    // The hospital configuration is one global entry, with an empty hosId. Worked from the cases
    // below: "2" sends no 100207 and leaves one section, while "1", or no entry at all, requests
    // the list and adds the card section.
    static void setMustCard(const char *value)
    {
        UserDefaultsUtils::saveValue(
            QJsonArray{QJsonObject{{"hosId", ""}, {"paramCode", "HOS_MUST_CARD"}, {"paramValue", value}}},
            QStringLiteral("HosConfigure"));
    }
    // Section 0 as "title=text" and the card row as "type|number|hospital".
    static QStringList shown(MyAccountViewController *screen)
    {
        // Row 0 is the head row, so rows 1 to 4 give "title=text", for example "姓名=张三". The card
        // row is added only when a second section exists, so the list holds four or five entries.
        QStringList out;
        SectionedListModel *model = screen->tableAccount()->model();
        for (int row = 1; row < 5; ++row) {
            const QModelIndex index = model->indexOf(0, row);
            out << index.data().toString() + u'=' + index.data(SectionedListModel::DetailRole).toString();
        }
        if (model->sectionCount() > 1) {
            const QModelIndex card = model->indexOf(1, 0);
            out << QStringList{card.data(MyCardTableViewCell::LabelCardTypeRole).toString(),
                               card.data(MyCardTableViewCell::LabelCardNumberRole).toString(),
                               card.data(MyCardTableViewCell::LabelHosNameRole).toString()}
                       .join(u'|');
        }
        return out;
    }
    // QStringList::value gives an empty string when there is no fifth entry, so a missing card
    // section reads as empty.
    static QString cardRow(MyAccountViewController *screen) { return shown(screen).value(4); }
};

TEST_F(MyAccountTest, ShowsTheUserThenTheCardListsDefaultCard)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    h.http.answerData("100203", accountUser({accountCard("U-1", "01")}));
    // The card list is held back, so the screen can be seen between the user's answer and the
    // list's.
    h.http.hang("100207");
    auto *account = new MyAccountViewController;
    h.showInStack(account);
    EXPECT_TRUE(ScreenHarness::busy(account));
    ASSERT_TRUE(h.waitForRequest("100207"));
    EXPECT_EQ(h.http.funcodes(), (QStringList{"100203", "100207"}));
    // Both requests carry only psnId and the same fixed sysCode.
    EXPECT_EQ(h.http.last("100203").args(), (QJsonObject{{"psnId", "880001"}, {"sysCode", "5830264"}}));
    EXPECT_EQ(h.http.last("100207").args(), (QJsonObject{{"psnId", "880001"}, {"sysCode", "5830264"}}));
    EXPECT_FALSE(ScreenHarness::busy(account)) << "the card list shows no indicator";
    // The ID number keeps its first six and last four characters with asterisks between, and the
    // phone keeps its first three and last four, as in 138****8000.
    EXPECT_EQ(shown(account),
              (QStringList{"姓名=张三", "身份证=110101******1234", "性别=男", "手机号码=138****8000", "|U-1|示例医院"}))
        << "the user's summary until the list comes: no type name";
    // The head row shows a disclosure accessory.
    EXPECT_EQ(account->tableAccount()->model()->indexOf(0, 0).data(SectionedListModel::AccessoryRole).toInt(),
              int(SectionedListModel::Accessory::Disclosure));
    // When the held list arrives, its default card, L-2 with its own type name, replaces the
    // user's U-1 in the card row.
    h.http.releaseHanging(QJsonObject{
        {"code", 0},
        {"data", QJsonObject{{"cardList", QJsonArray{accountCard("L-1", "0"), accountCard("L-2", "1", "医保卡")}}}}});
    h.flush();
    EXPECT_EQ(cardRow(account), QStringLiteral("医保卡|L-2|示例医院"));
}

TEST_F(MyAccountTest, CardRowFollowsTheHospitalAndWhatHasLoaded)
{
    struct Case
    {
        const char *name;
        const char *mustCard; // nullptr: no parameter
        bool signedIn;
        QJsonValue cardsAnswer; // undefined: refused
        int sections;
        QStringList sent;
        QString card;
    };
    const QJsonObject refused{{"code", "-1"}, {"messageOut", "失败"}};
    // Worked: a signed-out screen sends nothing, yet still has two sections and shows "||未选择". A
    // refused list keeps the user's U-1 card, and an empty list shows the choose prompt.
    const Case cases[] = {
        {"no cards needed", "2", true, QJsonValue(), 1, {"100203"}, QString()},
        {"list refused", nullptr, true, refused, 2, {"100203", "100207"}, "|U-1|示例医院"},
        {"empty list",
         "1",
         true,
         QJsonObject{{"code", 0}, {"data", QJsonObject{{"cardList", QJsonArray{}}}}},
         2,
         {"100203", "100207"},
         "|请选择诊疗卡|未选择"},
        {"signed out", nullptr, false, QJsonValue(), 2, {}, "||未选择"},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        if (c.signedIn)
            ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
        if (c.mustCard)
            setMustCard(c.mustCard);
        h.http.answerData("100203", accountUser({accountCard("U-1", "1")}));
        // An undefined answer leaves 100207 unscripted. In those cases the expected requests show
        // it is never sent.
        if (c.cardsAnswer.isObject())
            h.http.answer("100207", c.cardsAnswer);
        auto *account = new MyAccountViewController;
        h.showInStack(account);
        h.flush();
        EXPECT_EQ(h.http.funcodes(), c.sent) << c.name;
        EXPECT_EQ(account->tableAccount()->model()->sectionCount(), c.sections) << c.name;
        EXPECT_EQ(cardRow(account), c.card) << c.name;
        // Neither a refused list nor an empty one raises an alert.
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty()) << c.name;
    }
}

TEST_F(MyAccountTest, RowsStayEmptyUntilTheUserHasCome)
{
    // Until the user arrives, every summary row has empty text and the card row shows only the
    // unselected marker.
    const QStringList noUser{"姓名=", "身份证=", "性别=", "手机号码=", "||未选择"};
    for (bool refused : {false, true}) {
        ScreenHarness h;
        ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
        if (refused)
            h.http.answer("100203", QJsonObject{{"code", "-1"}, {"messageOut", "用户不存在"}});
        else
            h.http.hang("100203");
        auto *account = new MyAccountViewController;
        h.showInStack(account);
        ASSERT_TRUE(h.waitForRequest("100203"));
        h.flush();
        EXPECT_EQ(shown(account), noUser) << (refused ? "refused" : "loading");
        EXPECT_EQ(h.http.funcodes(), QStringList{"100203"});
        if (refused) {
            // A refused user raises one alert titled with the app's display name, and 100207 is
            // never requested.
            EXPECT_EQ(ScreenHarness::alerts(),
                      QStringList{BundleInfo::displayName() + u'|' + QStringLiteral("用户不存在")});
            continue;
        }
        // The list answer is scripted before the user is released, because 100207 follows the
        // user's answer.
        h.http.answerData("100207", QJsonObject{{"cardList", QJsonArray{}}});
        h.http.releaseHanging(QJsonObject{{"code", 0}, {"data", accountUser()}});
        h.flush();
        EXPECT_EQ(shown(account).value(0), QStringLiteral("姓名=张三")) << "the user, once come";
    }
}

TEST_F(MyAccountTest, RowsOpenTheChooserAndTheChangeOfNameAndEveryShowingLoadsAgain)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    h.http.answerData("100203", accountUser());
    h.http.answerData("100207", QJsonObject{{"cardList", QJsonArray{}}});
    auto *account = new MyAccountViewController;
    NavigationController *nav = h.showInStack(account);
    h.flush();
    // The card row opens the chooser with no delegate.
    ScreenHarness::tapRow(account->tableAccount(), 1, 0);
    ASSERT_NE(qobject_cast<ChooseCardViewController *>(nav->topViewController()), nullptr);
    EXPECT_EQ(static_cast<ChooseCardViewController *>(nav->topViewController())->delegate(), nullptr);
    h.flush();
    // Requests are cleared before the pop, so what the returning screen sends can be counted
    // alone: both loads again, in order.
    h.http.clearRequests();
    nav->popViewControllerAnimated(false);
    h.flush();
    EXPECT_EQ(h.http.funcodes(), (QStringList{"100203", "100207"}));
    // The second row of section 0 opens the change of name.
    ScreenHarness::tapRow(account->tableAccount(), 0, 1);
    EXPECT_NE(qobject_cast<ChangeNameViewController *>(nav->topViewController()), nullptr);
    nav->popViewControllerAnimated(false);
    h.flush();
    ScreenHarness::tapRow(account->tableAccount(), 0, 3); // sex: nothing
    EXPECT_EQ(nav->topViewController(), account);
}

TEST_F(MyAccountTest, PickedPictureIsUploadedAsHalfQualityJpegAndShown)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    h.http.answerData("100203", accountUser());
    h.http.answerData("100207", QJsonObject{{"cardList", QJsonArray{}}});
    h.http.answerData("100205", QJsonValue());
    // A 300×200 picture becomes 200×200 after the picker's square crop.
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // Only the library gets a presenter here. It hands the picture back at once, and TearDown
    // resets both presenters.
    PhotoPicker::setPresenter(PhotoPicker::Source::PhotoLibrary, [photo](QWidget *, PhotoPicker::Picked picked,
                                                                         PhotoPicker::Cancelled) { picked(photo); });
    auto *account = new MyAccountViewController;
    h.showInStack(account);
    h.flush();
    h.http.clearRequests();

    // "拍照" without a camera says so and sends nothing.
    ScreenHarness::tapRow(account->tableAccount(), 0, 0);
    ASSERT_EQ(ActionSheet::visibleSheets().size(), 1);
    ActionSheet *sheet = ActionSheet::visibleSheets().first();
    EXPECT_EQ(sheet->title(), BundleInfo::displayName());
    EXPECT_EQ((QStringList{sheet->buttonTitleAtIndex(0), sheet->buttonTitleAtIndex(1), sheet->buttonTitleAtIndex(2)}),
              (QStringList{"拍照", "从相册中选取", "取消"}));
    sheet->dismissWithClickedButtonIndex(0);
    h.flush();
    EXPECT_TRUE(h.http.funcodes().isEmpty());
    EXPECT_EQ(ScreenHarness::alertsWithButtons(),
              QStringList{BundleInfo::displayName() + "|本机没有相机，无法拍照|确定"});
    ScreenHarness::closeAlerts();

    ScreenHarness::tapRow(account->tableAccount(), 0, 0);
    ActionSheet::visibleSheets().first()->dismissWithClickedButtonIndex(1);
    ASSERT_TRUE(h.waitForRequest("100205"));
    EXPECT_TRUE(ScreenHarness::busy(account));
    const QJsonObject args = h.http.last("100205").args();
    // QJsonObject keys come back sorted, so the list is exact: no other field is sent.
    EXPECT_EQ(args.keys(), (QStringList{"fileName", "img", "psnId", "sysCode"}));
    EXPECT_EQ(args.value("fileName").toString(), QStringLiteral("880001HeadImg"));
    const QByteArray encoded = args.value("img").toString().toLatin1();
    // The base64 text holds no line breaks.
    EXPECT_FALSE(encoded.contains('\n'));
    const QByteArray jpeg = QByteArray::fromBase64(encoded);
    // FF D8 is the JPEG start-of-image marker.
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    // The sent bytes match what headImageData produces for the square crop.
    EXPECT_EQ(jpeg, QByteArray::fromBase64(MyAccountViewController::headImageData(PhotoPicker::squareCrop(photo))));
    EXPECT_EQ(QImage::fromData(jpeg).size(), QSize(200, 200)) << "the picker's square edit";
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(account));
    // The head row now shows the uploaded picture at its cropped size.
    const QPixmap head =
        account->tableAccount()->model()->indexOf(0, 0).data(MeHeadTableViewCell::HeadImgRole).value<QPixmap>();
    EXPECT_EQ(head.size(), QSize(200, 200));
}

TEST_F(MyAccountTest, ChangeOfNameRules)
{
    // typed goes through the keyboard and pasted goes in with setText, so a lone typed blank is
    // emptied while two pasted blanks are kept and sent.
    struct Case
    {
        const char *name;
        QString typed;  // through the keyboard
        QString pasted; // put in at once
        bool storedIdCard;
        QJsonValue nameAnswer; // undefined: nothing expected
        QStringList sent;
        QString alert;
        QString sentName;
        bool closes;
    };
    const QJsonObject ok{{"code", 0}};
    const QJsonObject refused{{"code", "-1"}, {"messageOut", "修改失败"}};
    // Worked: with no stored ID number, 100203 is fetched first, and its idCard is then sent with
    // the name in 100204. A refusal alerts with its messageOut and leaves the stored name alone.
    const Case cases[] = {
        {"nothing typed", {}, {}, true, {}, {}, "输入姓名不能为空", {}, false},
        {"a lone blank is emptied", " ", {}, true, {}, {}, "输入姓名不能为空", {}, false},
        {"inner blanks kept", "li si", {}, true, ok, {"100204"}, {}, "li si", true},
        {"pasted blanks kept", {}, "  ", true, ok, {"100204"}, {}, "  ", true},
        {"refused", "wang", {}, true, refused, {"100204"}, "修改失败", {}, false},
        {"no stored ID number", "wang", {}, false, ok, {"100203", "100204"}, {}, "wang", true},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
        // The stored real name becomes the field's placeholder, while the field itself starts
        // empty.
        UserDefaultsUtils::saveValue(QStringLiteral("张三"), QStringLiteral("UserRealName"));
        if (c.storedIdCard)
            UserDefaultsUtils::saveValue(QStringLiteral("110101199003071234"), QStringLiteral("idCard"));
        h.http.answerData("100203", accountUser());
        if (c.nameAnswer.isObject())
            h.http.answer("100204", c.nameAnswer);
        auto *root = new ViewController;
        NavigationController *nav = h.showInStack(root);
        auto *change = new ChangeNameViewController;
        nav->pushViewController(change, false);
        EXPECT_EQ(change->title(), QStringLiteral("编辑姓名"));
        EXPECT_EQ(change->textFieldName()->placeholderText(), QStringLiteral("张三"));
        EXPECT_TRUE(change->textFieldName()->text().isEmpty());
        if (!c.typed.isEmpty())
            ScreenHarness::type(change->textFieldName(), c.typed);
        if (!c.pasted.isEmpty())
            change->textFieldName()->setText(c.pasted);
        // The first right bar item saves.
        change->navigationItem()->rightBarButtonItems().first()->trigger();
        h.flush();
        EXPECT_EQ(h.http.funcodes(), c.sent) << c.name;
        EXPECT_EQ(ScreenHarness::alerts(),
                  c.alert.isEmpty() ? QStringList() : QStringList{BundleInfo::displayName() + u'|' + c.alert})
            << c.name;
        if (c.sent.contains("100204")) {
            // The name is sent as typed or pasted, with no trimming, next to the fixed userType
            // and the ID number.
            EXPECT_EQ(h.http.last("100204").args(), (QJsonObject{{"psnId", "880001"},
                                                                 {"sysCode", "5830264"},
                                                                 {"userType", "1"},
                                                                 {"idCard", "110101199003071234"},
                                                                 {"name", c.typed.isEmpty() ? c.pasted : c.typed}}))
                << c.name;
        }
        // The stored name changes to the sent one only when the screen closes after a success.
        EXPECT_EQ(UserDefaultsUtils::stringWithKey("UserRealName"), c.closes ? c.sentName : QStringLiteral("张三"))
            << c.name;
        EXPECT_EQ(nav->topViewController() == root, c.closes) << c.name;
    }
}

TEST_F(MyAccountTest, ChangeOfNameSendsNoEmptyIdNumber)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    // The user answer has no idCard, so no ID number is available to send.
    h.http.answerData("100203", QJsonObject{{"name", "张三"}});
    NavigationController *nav = h.showInStack(new ViewController);
    auto *change = new ChangeNameViewController;
    nav->pushViewController(change, false);
    ScreenHarness::type(change->textFieldName(), "wang");
    change->navigationItem()->rightBarButtonItems().first()->trigger();
    h.flush();
    // Without an ID number, 100204 is never sent: one alert shows and the screen stays on top.
    EXPECT_EQ(h.http.funcodes(), QStringList{"100203"});
    EXPECT_EQ(ScreenHarness::alerts().size(), 1);
    EXPECT_EQ(nav->topViewController(), change);
}

} // namespace
