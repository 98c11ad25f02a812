/*
 * Drives the related-patient list screen and the patient form it opens through ScreenHarness, with
 * answers queued per request code: 100103 for the card-kind terms, 100216 for the list, 100217 to
 * add, 10021701 to edit and 100218 to delete. Each test signs in as 880001, queues answers, shows
 * a screen in a navigation stack and flushes before asserting on rows, footer, form labels,
 * alerts, toasts and the arguments sent. The helpers build patient records, flatten the table with
 * shown, press a screen's first right bar button with save, and push an edit form with editForm.
 */
#include "accounts/AddCardViewController.h"
#include "accounts/models/AccountsModels.h"
#include "accounts/PatientInfoViewController.h"
#include "accounts/PatientTableViewCell.h"
#include "accounts/RelatedPatientViewController.h"
#include "core/UserDefaultsUtils.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One related-patient record in the server's field names. Only the id, name and card type change,
// so every row masks to the same ID card and phone, and its 17th ID character, 2, gives 女. The
// default type "2" is the code the shared terms name twice.
QJsonObject relatedPatient(const char *id, const char *name, const char *cardType = "2")
{
    return QJsonObject{
        {"psnId", "880001"},     {"cardType", cardType}, {"phone", "13700137000"}, {"idCard", "110101196505054321"},
        {"cardNumber", "C-001"}, {"name", name},         {"patienId", id}};
}

// Wraps rows under relevantPatienList, the key the list answer is read from.
QJsonObject relatedList(const QJsonArray &patients)
{
    return QJsonObject{{"relevantPatienList", patients}};
}

// Code "1" is named once and code "2" twice, so a type "2" row shows the later name 市医保卡, and a
// code missing here, such as "9", shows no kind.
const QJsonObject kRelatedTerms{{"terms", QJsonArray{QJsonObject{{"code", "1"}, {"meaning", "身份证"}},
                                                     QJsonObject{{"code", "2"}, {"meaning", "医保卡"}},
                                                     QJsonObject{{"code", "2"}, {"meaning", "市医保卡"}}}}};

class RelatedPatientTest : public ::testing::Test
{
protected:
    // Registers the account model types so answers can be read into them by name.
    void SetUp() override { AccountsModels::registerAll(); }
    // Takes row 0 of each section, one section per patient, and joins name, sex, masked ID card,
    // masked phone, card number and card kind with '|'. An unnamed kind leaves the last field
    // empty.
    static QStringList shown(RelatedPatientViewController *list)
    {
        QStringList out;
        SectionedListModel *model = list->tablePatient()->model();
        for (int section = 0; section < model->sectionCount(); ++section) {
            const QModelIndex index = model->indexOf(section, 0);
            out << QStringList{index.data().toString(),
                               index.data(PatientTableViewCell::LabelSexRole).toString(),
                               index.data(PatientTableViewCell::LabelIdCardRole).toString(),
                               index.data(PatientTableViewCell::LabelPhoneRole).toString(),
                               index.data(PatientTableViewCell::LabelCardNumberRole).toString(),
                               index.data(PatientTableViewCell::LabelCardTypeRole).toString()}
                       .join(u'|');
        }
        return out;
    }
    // The first right bar button is the save action on the form and on the add-card screen; on the
    // list the same button opens the add form.
    static void save(ViewController *screen) { screen->navigationItem()->rightBarButtonItems().first()->trigger(); }
};

TEST_F(RelatedPatientTest, ListsThePatientsWithTheirCountAndCardTypes)
{
    ScreenHarness h;
    // The list and delete arguments carry this psnId.
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    h.http.answerData("100103", kRelatedTerms);
    h.http.answerData("100216", relatedList({relatedPatient("7001", "甲"), relatedPatient("7002", "乙", "9"),
                                             relatedPatient("7003", "丙", "1")}));
    auto *list = new RelatedPatientViewController;
    NavigationController *nav = h.showInStack(list);
    EXPECT_EQ(list->title(), QStringLiteral("相关就诊人"));
    // Before the flush the answers have not been applied, so the screen is still covered by its
    // busy indicator.
    EXPECT_TRUE(ScreenHarness::busy(list));
    h.flush();
    EXPECT_EQ(h.http.last("100103").args(), (QJsonObject{{"code", "CARD_TYPE"}})) << "no sysCode";
    EXPECT_EQ(h.http.last("100216").args(), (QJsonObject{{"psnId", "880001"}})) << "no sysCode";
    // Worked: 110101196505054321 keeps its first 6 and last 6 characters with the 4 year digits
    // starred, 13700137000 keeps 3 and 4 characters around 4 stars, and type "2" takes the later
    // of its two terms.
    EXPECT_EQ(shown(list), (QStringList{"甲|女|110101****054321|137****7000|C-001|市医保卡",
                                        // A kind the terms do not name is not said.
                                        "乙|女|110101****054321|137****7000|C-001|",
                                        "丙|女|110101****054321|137****7000|C-001|身份证"}));
    // The footer counts the rows loaded, 3 here.
    EXPECT_EQ(list->footerLabel()->text(), QStringLiteral("已有3位就诊人，还可添加其他就诊人"));

    // The third patient opens in the form with its own fields.
    QTest::mouseClick(list->tablePatient()->listView()->viewport(), Qt::LeftButton, {},
                      list->tablePatient()->rowRect(2, 0).center());
    // The click on section 2 pushes the edit form over the list, holding the third record
    // unchanged, psnId and patienId included.
    auto *form = qobject_cast<PatientInfoViewController *>(nav->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->fromTag(), PatientInfoViewController::FromTag::Edit);
    EXPECT_EQ(form->title(), QStringLiteral("就诊人信息"));
    EXPECT_EQ(form->relation(), relatedPatient("7003", "丙", "1"));
}

TEST_F(RelatedPatientTest, DeletingGoesByThePatientAndTheFooterFollows)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    h.http.answerData("100103", kRelatedTerms);
    // Two patients, so section 1 is 7002 and section 0 is 7001.
    h.http.answerData("100216", relatedList({relatedPatient("7001", "甲"), relatedPatient("7002", "乙")}));
    // The first delete answer is a refusal, queued ahead of the empty success answer.
    h.http.answer("100218", QJsonObject{{"code", "-1"}, {"messageOut", "删除失败"}});
    h.http.answerData("100218", QJsonValue());
    auto *list = new RelatedPatientViewController;
    h.showInStack(list);
    h.flush();
    TableView *table = list->tablePatient();
    // Section 1 of the table: the delete names patient 7002 and the signed-in psnId.
    emit table->utilityButtonTapped(1, 0, 0);
    h.flush();
    EXPECT_EQ(h.http.last("100218").args(), (QJsonObject{{"patienId", "7002"}, {"psnId", "880001"}}));
    // A refusal comes up as an alert titled with the app's display name and carrying the server's
    // messageOut.
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + "|删除失败"});
    ScreenHarness::closeAlerts();
    EXPECT_EQ(list->tablePatient()->model()->sectionCount(), 2) << "a refusal changes nothing";

    // Holding 100218 answers keeps both new deletes pending, so the busy state can be seen while
    // they are in flight.
    h.http.hang("100218");
    emit table->utilityButtonTapped(1, 0, 0);
    emit table->utilityButtonTapped(0, 0, 0);
    ASSERT_TRUE(h.waitForRequest("100218", 3));
    EXPECT_TRUE(ScreenHarness::busy(list)) << "a delete on its way covers the window, its rows too";
    // Answering code 0 lets the deletes finish. Neither patient is left, and the footer count
    // follows to 0.
    h.http.releaseHanging(QJsonObject{{"code", 0}});
    h.flush();
    EXPECT_EQ(list->tablePatient()->model()->sectionCount(), 0);
    EXPECT_EQ(list->footerLabel()->text(), QStringLiteral("已有0位就诊人，还可添加其他就诊人"));
}

TEST_F(RelatedPatientTest, AddFormChecksItsInputThenSendsTheRelation)
{
    struct Case
    {
        const char *name;
        const char *idCard;
        const char *phone;
        QString toast; // empty: sent
    };
    // Refused, in order: an empty name; a 17-character ID; an ID whose month digits are 13; a
    // 10-digit phone not starting with 1. Accepted: a 15-character ID and an 18-character ID
    // ending in a lowercase x.
    const Case cases[] = {
        {"", "110101196505054321", "13700137000", "输入姓名不能为空"},
        {"张建国", "11010119650505432", "13700137000", "请输入正确的身份证号"},
        {"张建国", "110101196513054321", "13700137000", "请输入正确的身份证号"},
        {"张建国", "110101196505054321", "2370013700", "请输入正确的11位手机号"},
        {"张建国", "110101650505432", "13700137000", {}},
        {"张建国", "11010119650505432x", "13700137000", {}},
    };
    for (const Case &c : cases) {
        // A fresh harness per case, so the requests, toasts and stack of one case never reach the
        // next.
        ScreenHarness h;
        ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
        h.http.answerData("100103", kRelatedTerms);
        h.http.answerData("100216", relatedList({}));
        h.http.answerData("100217", QJsonValue());
        auto *list = new RelatedPatientViewController;
        NavigationController *nav = h.showInStack(list);
        h.flush();
        // On the list, the first right bar button pushes the form in Add mode.
        list->navigationItem()->rightBarButtonItems().first()->trigger();
        auto *form = qobject_cast<PatientInfoViewController *>(nav->topViewController());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->fromTag(), PatientInfoViewController::FromTag::Add);
        EXPECT_EQ(form->title(), QStringLiteral("添加就诊人"));
        form->txtName()->setText(QString::fromUtf8(c.name));
        form->txtIdCard()->setText(c.idCard);
        form->txtPhone()->setText(c.phone);

        // The card comes back from the add-card screen, nothing sent for it.
        ScreenHarness::tap(form->btnCard());
        auto *add = qobject_cast<AddCardViewController *>(nav->topViewController());
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->fromTag(), AddCard::FromTag::ReturnToDelegate);
        // The arguments are the type code, type name, hospital name and hospital id. Only the code
        // "2" and the typed number reach the add request.
        add->updateCardType("2", "医保卡", "示例医院", "1001");
        add->textFieldCardNumber()->setText("M-9");
        save(add);
        h.flush();
        ASSERT_EQ(nav->topViewController(), form);
        EXPECT_EQ(form->labelCardType()->text(), QStringLiteral("医保卡"));
        EXPECT_EQ(form->labelCardNumber()->text(), QStringLiteral("M-9"));

        // Cleared so funcodes shows only what the save sends.
        h.http.clearRequests();
        save(form);
        h.flush();
        // A refused input shows exactly its toast, sends nothing and leaves the form on top.
        if (!c.toast.isEmpty()) {
            EXPECT_EQ(h.toasts(), QStringList{c.toast}) << c.idCard;
            EXPECT_TRUE(h.http.funcodes().isEmpty()) << c.idCard;
            EXPECT_EQ(nav->topViewController(), form);
            continue;
        }
        EXPECT_EQ(h.http.funcodes(), (QStringList{"100217", "100216"})) << "the list reloads when shown again";
        // The ID goes out as typed, lowercase x included, beside psnId. The hospital name and id
        // picked on the add-card screen are not sent.
        EXPECT_EQ(h.http.requests().first().args(), (QJsonObject{{"name", "张建国"},
                                                                 {"idCard", c.idCard},
                                                                 {"phone", "13700137000"},
                                                                 {"cardType", "2"},
                                                                 {"cardNumber", "M-9"},
                                                                 {"psnId", "880001"}}));
        // After the add, the form is popped back to the list.
        EXPECT_EQ(nav->topViewController(), list);
    }
}

// The form in edit mode over the card kinds answered so.
PatientInfoViewController *editForm(ScreenHarness &h, const QJsonValue &terms)
{
    // The root is a plain ViewController, so the form is the second screen and no list answer is
    // needed.
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    h.http.answerData("100103", terms);
    NavigationController *nav = h.showInStack(new ViewController);
    auto *form = new PatientInfoViewController;
    form->setFromTag(PatientInfoViewController::FromTag::Edit);
    // The record has card type "2" and card number C-001.
    form->setRelation(JsonModelMapper::fromJson<SingleRelation>(relatedPatient("7003", "丙")).value());
    nav->pushViewController(form, false);
    h.flush();
    return form;
}

TEST_F(RelatedPatientTest, ACardKindTheTermsDoNotNameIsNotSaid)
{
    struct Case
    {
        const char *name;
        QJsonObject terms;
    };
    // None of these terms names code "2", yet each is a readable terms answer, so the form shows
    // no failure view. The cases are an empty list, a term with no code, a non-numeric code, no
    // meaning, and an empty meaning.
    const QList<Case> cases = {
        {"no terms", QJsonObject{{"terms", QJsonArray()}}},
        {"no code", QJsonObject{{"terms", QJsonArray{QJsonObject{{"meaning", "市医保卡"}}}}}},
        {"a code that is a word",
         QJsonObject{{"terms", QJsonArray{QJsonObject{{"code", "abc"}, {"meaning", "市医保卡"}}}}}},
        {"no name", QJsonObject{{"terms", QJsonArray{QJsonObject{{"code", "2"}}}}}},
        {"an empty name", QJsonObject{{"terms", QJsonArray{QJsonObject{{"code", "2"}, {"meaning", ""}}}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        PatientInfoViewController *form = editForm(h, c.terms);
        EXPECT_EQ(form->shownLoadFailedView(), nullptr);
        // The kind stays blank while the card number from the record still shows.
        EXPECT_EQ(form->labelCardType()->text(), QString());
        EXPECT_EQ(form->labelCardNumber()->text(), QStringLiteral("C-001"));

        h.http.answerData("100216", relatedList({relatedPatient("7001", "甲")}));
        auto *list = new RelatedPatientViewController;
        h.showInStack(list);
        h.flush();
        // The list screen leaves the same kind blank in its row.
        EXPECT_EQ(shown(list), QStringList{"甲|女|110101****054321|137****7000|C-001|"});
    }
}

TEST_F(RelatedPatientTest, CardKindsTheFormCannotReadCoverItWithTheFailureViewUntilReloaded)
{
    // Neither {}, which has no terms key, nor [], which is no object, reads as terms, so the form
    // has no card kinds to show.
    for (const QJsonValue &unreadable : {QJsonValue(QJsonObject()), QJsonValue(QJsonArray())}) {
        SCOPED_TRACE(unreadable.isObject() ? "{}" : "[]");
        ScreenHarness h;
        ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
        h.http.answerData("100103", unreadable);
        // The second answer, the shared terms, is what the reload gets.
        h.http.answerData("100103", kRelatedTerms);
        NavigationController *nav = h.showInStack(new ViewController);
        auto *form = new PatientInfoViewController;
        form->setFromTag(PatientInfoViewController::FromTag::Edit);
        form->setRelation(JsonModelMapper::fromJson<SingleRelation>(relatedPatient("7003", "丙")).value());
        nav->pushViewController(form, false);
        h.flush();
        ASSERT_NE(form->shownLoadFailedView(), nullptr) << "no alert in its place";
        EXPECT_EQ(ScreenHarness::alertsWithButtons(), QStringList());
        // One request only: the failure is not retried on its own.
        EXPECT_EQ(h.http.count("100103"), 1);

        // Keys on it press its 重新加载 or nothing: no alert, no leaving, one
        // load again; the card is named then.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
            ScreenHarness::pressKeyThroughWindow(&h.window, key);
        h.flush();
        EXPECT_EQ(ScreenHarness::alertsWithButtons(), QStringList());
        ASSERT_EQ(nav->topViewController(), form);
        // If the keys already reloaded, the view is gone and this tap is skipped; either way
        // exactly one more request is made.
        if (LoadFailedView *failure = form->shownLoadFailedView()) {
            ScreenHarness::tapInWindow(failure->reloadButton());
            h.flush();
        }
        EXPECT_EQ(h.http.count("100103"), 2);
        EXPECT_EQ(form->shownLoadFailedView(), nullptr);
        // Once reloaded, type "2" takes the later of its two names, and the name from the record
        // is still in the form.
        EXPECT_EQ(form->labelCardType()->text(), QStringLiteral("市医保卡"));
        EXPECT_EQ(form->txtName()->text(), QStringLiteral("丙"));
    }
}

TEST_F(RelatedPatientTest, EditSendsThePatientIdInsideAndBesideArgs)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("880001"), {}, {});
    h.http.answerData("100103", kRelatedTerms);
    h.http.answerData("10021701", QJsonValue());
    NavigationController *nav = h.showInStack(new ViewController);
    auto *form = new PatientInfoViewController;
    form->setFromTag(PatientInfoViewController::FromTag::Edit);
    form->setRelation(JsonModelMapper::fromJson<SingleRelation>(relatedPatient("7003", "丙")).value());
    nav->pushViewController(form, false);
    // The form is busy until the terms answer arrives.
    EXPECT_TRUE(ScreenHarness::busy(form));
    h.flush();
    EXPECT_EQ(form->txtName()->text(), QStringLiteral("丙"));
    EXPECT_EQ(form->labelSex()->text(), QStringLiteral("女")) << "the 17th character is even";
    EXPECT_EQ(form->labelCardType()->text(), QStringLiteral("市医保卡"));
    EXPECT_EQ(form->labelCardNumber()->text(), QStringLiteral("C-001"));
    form->txtPhone()->setText("13911112222");
    save(form);
    h.flush();
    // An edit goes out as 10021701, not the add code 100217.
    const FakeHttpClient::Request sent = h.http.last("10021701");
    QJsonObject expected = relatedPatient("7003", "丙");
    expected.insert("phone", "13911112222");
    // The arguments are the whole record with only the phone replaced, patienId included. The body
    // also carries patienId at its top level.
    EXPECT_EQ(sent.args(), expected);
    EXPECT_EQ(sent.body.value("patienId").toString(), QStringLiteral("7003"));
    // Saving pops back to the stack's root.
    EXPECT_EQ(nav->topViewController(), nav->viewControllers().first());
}

} // namespace
