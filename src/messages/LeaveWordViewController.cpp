/*
 * Shows the leave-word form for a registration order: five fixed questions in a scroll area with a
 * thank-you note below. The answers saved for the order are loaded after the views are built. Only
 * ifSubmit 1 gives editable boxes and a submit button. Submitting requires at least one non-empty
 * answer, sends all five as numbered entries with one time stamp, and closes the screen on
 * success.
 */
#include "messages/LeaveWordViewController.h"

#include "common/RequestScope.h"
#include "core/Session.h"
#include "messages/LeaveWordView.h"
#include "messages/models/LeaveWordMessages.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

LeaveWordViewController::LeaveWordViewController(QWidget *parent) : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("LeaveWordViewController"));
}

// The order of this list sets each entry's messageQuestionNum and decides which loaded answer goes
// to which view.
QStringList LeaveWordViewController::questions()
{
    return {QStringLiteral("我今天主要是哪里不舒服？已经多长时间了？"),
            QStringLiteral("我已经在哪里看过病？吃过哪些药？做过哪些检查？"),
            QStringLiteral("我以前生过什么大病？有没有住过院？动过手术？"),
            QStringLiteral("我以前有没有什么药物过敏？什么药物不能用？"), QStringLiteral("我还要告诉医生的事：")};
}

QString LeaveWordViewController::thanksText()
{
    return QStringLiteral("非常感谢您的参与，我们会在第一时间将您的留言传达给就诊医生，岚康祝您早日康复！");
}

// Builds one entry per question, numbered from "1". answers.value(i) yields an empty string for a
// missing answer, so three answers give entries 4 and 5 with empty content.
QJsonArray LeaveWordViewController::messageList(const QStringList &answers, const QDateTime &now)
{
    // Every entry carries the same stamp in the format yyyy/MM/dd HH:mm:ss.
    const QString stamp = now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    const QStringList asked = questions();
    QJsonArray list;
    for (int i = 0; i < asked.size(); ++i)
        list.append(QJsonObject{{QStringLiteral("messageQuestionNum"), QString::number(i + 1)},
                                {QStringLiteral("messageQuestion"), asked.at(i)},
                                {QStringLiteral("messageContent"), answers.value(i)},
                                {QStringLiteral("messageDT"), stamp}});
    return list;
}

void LeaveWordViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("我要留言"));
    Theme::fill(this, Theme::backgroundColor());
    // Only the value 1 adds the button; any other value leaves the form read-only with no way to
    // submit.
    if (m_ifSubmit == 1) {
        auto *send = new BarButtonItem(QStringLiteral("提交"), this);
        send->setObjectName(QStringLiteral("submitButton"));
        send->setStyle(BarButtonItem::Style::Bordered);
        connect(send, &BarButtonItem::triggered, this, &LeaveWordViewController::submit);
        navigationItem()->setRightBarButtonItem(send);
    }

    QWidget *content = ScrollContent::fill(this, QStringLiteral("ScrollView"));

    auto *blocks = new QVBoxLayout(content);
    blocks->setContentsMargins(0, 0, 0, 8);
    blocks->setSpacing(0);
    for (const QString &question : questions()) {
        auto *view = new LeaveWordView(content);
        view->setQuestion(question);
        view->setEditable(m_ifSubmit == 1);
        blocks->addWidget(view);
        // m_views follows the order of questions(), which answers() and loadAnswers rely on.
        m_views.append(view);
    }
    QLabel *thanks = new PlainLabel(thanksText(), content);
    thanks->setObjectName(QStringLiteral("thanksLabel"));
    Theme::setTextStyle(thanks, TextStyle::Note, Theme::noteTextColor());
    thanks->setWordWrap(true);
    thanks->setContentsMargins(10, 8, 10, 0);
    blocks->addWidget(thanks);
    // The stretch keeps the blocks at the top when they do not fill the scroll area.
    blocks->addStretch(1);

    // Called last because its success handler fills m_views, which must already hold all five
    // views.
    loadAnswers();
}

void LeaveWordViewController::loadAnswers()
{
    // The order's m_orderId is sent as numId, with the screen's own m_hosId and the device
    // identifier without hyphens.
    api()
        .call<LeaveWordMessages>(QStringLiteral("101702"),
                                 {{QStringLiteral("psnId"), Session::psnId()},
                                  {QStringLiteral("numId"), m_orderId},
                                  {QStringLiteral("hosId"), m_hosId},
                                  {QStringLiteral("appImei"), DeviceIdentifier::withoutHyphens()}},
                                 RequestScope::Errors::Silent)
        .busy()
        .success([this](const LeaveWordMessages &answer) {
            // Matched by position: the answers come in question order.
            for (int i = 0; i < m_views.size() && i < answer.list.size(); ++i)
                m_views.at(i)->setAnswer(answer.list.at(i).messageContent);
        });
}

QStringList LeaveWordViewController::answers() const
{
    QStringList texts;
    for (LeaveWordView *view : m_views)
        texts << view->answer();
    return texts;
}

void LeaveWordViewController::submit()
{
    endEditing();
    const QStringList texts = answers();
    // The submission is refused only when every box is empty. A box holding just a space is not
    // empty, so it counts as an answer.
    if (std::all_of(texts.begin(), texts.end(), [](const QString &text) { return text.isEmpty(); })) {
        alert(QStringLiteral("请至少填写一项留言内容！"));
        return;
    }
    // The send time comes from Clock, and messageList stamps every entry with it.
    api()
        .call(QStringLiteral("101701"),
              {{QStringLiteral("psnId"), Session::psnId()},
               {QStringLiteral("numId"), m_orderId},
               {QStringLiteral("appImei"), DeviceIdentifier::withoutHyphens()},
               {QStringLiteral("hosId"), m_hosId},
               {QStringLiteral("messageList"), messageList(texts, QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs()))}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .submits()
        .success([this] { alertThenClose(QStringLiteral("提交成功")); });
}
