/*
 * Edits the signed-in person's real name in one line edit, prefilled from Session and registered
 * with the base form under ChangeNameField::name so that the non-empty rule and submit both refer
 * to it. The save button calls submitForm, and submit receives the field values keyed by field
 * name. The update needs an ID number with the name. The one stored in Session is used when
 * present; otherwise call 100203 fetches it first. sendName then posts call 100204, and only its
 * success changes Session and closes the screen.
 */
#include "accounts/ChangeNameViewController.h"

#include "accounts/AccountForm.h"
#include "accounts/models/UserInfo.h"
#include "common/RequestScope.h"
#include "core/Session.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Theme.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace ChangeNameField {
const QString name = QStringLiteral("name");
} // namespace ChangeNameField

} // namespace

ChangeNameViewController::ChangeNameViewController(QWidget *parent) : FormViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("ChangeNameViewController"));
}

void ChangeNameViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    setTitle(QStringLiteral("编辑姓名"));
    Theme::fill(this, Theme::backgroundColor());
    auto *save = new BarButtonItem(QStringLiteral("保存"));
    save->setObjectName(QStringLiteral("btnSave"));
    connect(save, &BarButtonItem::triggered, this, &ChangeNameViewController::submitForm);
    navigationItem()->setRightBarButtonItem(save);

    // Prefilled with the stored name, so saving without typing sends the current name again.
    m_textFieldName = AccountForm::textField(this, QStringLiteral("textFieldName"), Session::realName());
    // textEdited fires only on user typing, not on programmatic changes, so the clear() in the
    // handler does not call the handler again.
    connect(m_textFieldName, &QLineEdit::textEdited, this, &ChangeNameViewController::textFieldNameChanged);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Theme::sideMargins(20, 0));
    layout->addWidget(m_textFieldName);
    layout->addStretch(1);
    // This key ties the widget to the validator rule below and to the value submit reads back from
    // the hash.
    addField(ChangeNameField::name, m_textFieldName, 0, false);
    setFailuresAlerted(true);
    validator().check(ChangeNameField::name, FormValidator::notEmpty(), QStringLiteral("输入姓名不能为空"));
}

void ChangeNameViewController::textFieldNameChanged()
{
    // A lone blank typed into the empty field is no name; other blanks stay.
    if (m_textFieldName->text() == QStringLiteral(" "))
        m_textFieldName->clear();
}

void ChangeNameViewController::submit(const QHash<QString, QString> &values)
{
    // QHash::value gives an empty string if the key is absent, which the non-empty rule should
    // already have refused.
    const QString name = values.value(ChangeNameField::name);
    endEditing();
    const QString idCard = Session::idCard();
    // A stored ID number skips the lookup entirely, so only one request is made.
    if (!idCard.isEmpty()) {
        sendName(name, idCard);
        return;
    }
    // The update replaces the ID number too: without the stored one, the
    // service's own is asked for first rather than sending an empty one.
    api()
        .call<UserInfo>(QStringLiteral("100203"),
                        {{QStringLiteral("psnId"), Session::psnId()},
                         {QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))}},
                        RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .success([this, name](const UserInfo &user) {
            const QString loaded = user.idCard;
            // If the service has no ID number either, the user is alerted and no update is sent.
            if (loaded.isEmpty()) {
                alert(QStringLiteral("未能获取身份证号，请稍后再试"));
                return;
            }
            // name was captured by value at submit time, so edits made while the lookup runs are
            // not sent.
            sendName(name, loaded);
        });
}

void ChangeNameViewController::sendName(const QString &name, const QString &idCard)
{
    api()
        .call(QStringLiteral("100204"),
              {{QStringLiteral("psnId"), Session::psnId()},
               {QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))},
               {QStringLiteral("userType"), QStringLiteral("1")},
               {QStringLiteral("idCard"), idCard},
               {QStringLiteral("name"), name}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .submits()
        .success([this, name] {
            // The stored name changes only after the service accepts it, so a failed update leaves
            // Session and the next prefill unchanged.
            Session::setRealName(name);
            // The pop happens only while this screen is still on top, so a late answer cannot
            // close whichever screen the user has moved to.
            if (NavigationController *nav = navigationController(); nav && nav->topViewController() == this)
                nav->popViewControllerAnimated(true);
        });
}
