// The health forms send once: a second tap on "保存" while the first is on
// its way, or right after it was answered, sends nothing more.
#include "HealthTestData.h"
#include "health/AddSlowAndPastViewController.h"
#include "health/ChangeHealthBasicInfoViewController.h"
#include "health/models/HistoryEditor.h"
#include "support/SendTwice.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

struct HealthFormCase
{
    const char *name;
    QString funcode;
    // The form, made to be shown over a screen of its stack.
    std::function<ViewController *()> make;
};

const HealthFormCase kHealthForms[] = {
    {"basic indicators", QStringLiteral("101521"),
     [] {
         auto *form = new ChangeHealthBasicInfoViewController;
         form->setInfoDic({{QStringLiteral("身高"), QStringLiteral("170")}});
         return static_cast<ViewController *>(form);
     }},
    {"past illness", QStringLiteral("101506"),
     [] {
         auto *form = new AddSlowAndPastViewController;
         form->setFromTag(HistoryEditor::FromTag::Past);
         form->setEditTag(HistoryEditor::EditTag::Add);
         return static_cast<ViewController *>(form);
     }},
};

class HealthFormsSendOnce : public ::testing::TestWithParam<HealthFormCase>
{
};

} // namespace

TEST_P(HealthFormsSendOnce, ASecondTapWhileSendingOrOnceSentSendsNothing)
{
    const HealthFormCase &c = GetParam();
    HealthTestData::registerModels();
    ScreenHarness h;
    ScreenHarness::signIn();
    NavigationController *nav = h.showInStack(new ViewController);
    QPointer<ViewController> form = c.make();
    nav->pushViewController(form, false);
    h.flush();
    if (auto *editor = qobject_cast<AddSlowAndPastViewController *>(form.data())) {
        editor->nameField()->setText(QStringLiteral("阑尾炎"));
        editor->descriptionView()->setPlainText(QStringLiteral("手术"));
    }
    EXPECT_EQ(sendTwice(h, c.funcode, [&] { return rightBarButton(form); }), 1);
}

INSTANTIATE_TEST_SUITE_P(HealthForms, HealthFormsSendOnce, ::testing::ValuesIn(kHealthForms),
                         [](const ::testing::TestParamInfo<HealthFormCase> &info) {
                             return QString::fromLatin1(info.param.name).replace(u' ', u'_').toStdString();
                         });
