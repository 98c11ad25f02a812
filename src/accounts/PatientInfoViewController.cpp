/*
 * Edits or adds a related patient: name, ID-card number, mobile number and a patient card chosen
 * on another screen. The form is checked by the shared validator, and submit copies the typed
 * values into the held SingleRelation, whose JSON form becomes the request body, 100217 when
 * adding and 10021701 when editing. In edit mode the relation's values fill the fields and the
 * card-kind terms are loaded so the card can be named; the card picker answers through
 * changeCardType. The sex label follows the ID-card field as it is typed.
 */
#include "accounts/PatientInfoViewController.h"

#include "accounts/AddCardViewController.h"
#include "accounts/models/IdentityText.h"
#include "common/RequestScope.h"
#include "core/Session.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace PatientInfoField {
const QString name = QStringLiteral("name");
const QString idCard = QStringLiteral("idCard");
const QString phone = QStringLiteral("phone");
} // namespace PatientInfoField

// The ID-card check accepts either of these two patterns: a 15-digit form, or an 18-character one
// whose last character may also be x or X.
const QString kPatientIdPattern15 = QStringLiteral("^[1-9]\\d{7}((0\\d)|(1[0-2]))(([0|1|2]\\d)|3[0-1])\\d{3}$");
const QString kPatientIdPattern18 =
    QStringLiteral("^[1-9]\\d{5}[1-9]\\d{3}((0\\d)|(1[0-2]))(([0|1|2]\\d)|3[0-1])\\d{3}([0-9]|[xX])$");
const QString kPatientNoCardText = QStringLiteral("请选择就诊卡");

// A value the relation sends even when it came without one.
QString sentText(const QString &text)
{
    // A null string becomes an empty one; any other text, empty or not, passes unchanged.
    return text.isNull() ? QStringLiteral("") : text;
}

QLabel *patientRowTitle(const QString &text, QWidget *parent)
{
    QLabel *label = new PlainLabel(text, parent);
    Theme::setTextStyle(label, TextStyle::Body, Theme::textColor());
    // The fixed width keeps every value in the grid's second column starting at the same place.
    label->setFixedWidth(80);
    return label;
}
} // namespace

PatientInfoViewController::PatientInfoViewController(QWidget *parent) : FormViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("PatientInfoViewController"));
    // Its one load is the card kinds, which name the card: without them the
    // failure view covers the form, what was typed kept under it.
    setNoAnswerAlerts(false);
}

void PatientInfoViewController::setDicRelation(const QVariantMap &relation)
{
    // If the map cannot be read as a SingleRelation, the relation is reset to a default one rather
    // than keeping what it held.
    m_relation =
        JsonModelMapper::fromJson<SingleRelation>(QJsonObject::fromVariantMap(relation)).value_or(SingleRelation());
}

QJsonObject PatientInfoViewController::relation() const
{
    return JsonModelMapper::toJson(m_relation);
}

QString PatientInfoViewController::getSexByIdCard(const QString &idCard)
{
    return IdentityText::sexFromIdCard(idCard);
}

QLineEdit *PatientInfoViewController::makeField(const QString &name, const QString &placeholder)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    field->setFont(Theme::font(TextStyle::Body));
    field->setFrame(false);
    field->setFixedHeight(Theme::rowHeight());
    return field;
}

void PatientInfoViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    Theme::fill(this, Theme::backgroundColor());
    auto *save = new BarButtonItem(QStringLiteral("保存"));
    save->setObjectName(QStringLiteral("btnSave"));
    save->setStyle(BarButtonItem::Style::Done);
    connect(save, &BarButtonItem::triggered, this, &PatientInfoViewController::saveAction);
    navigationItem()->setRightBarButtonItem(save);

    m_txtName = makeField(QStringLiteral("txtName"), QStringLiteral("请输入真实姓名"));
    m_txtIdCard = makeField(QStringLiteral("txtIdCard"), QStringLiteral("请输入真实身份证号"));
    m_txtIdCard->setInputMethodHints(Qt::ImhPreferNumbers);
    m_txtPhone = makeField(QStringLiteral("txtPhone"), QStringLiteral("请输入真实手机号码"));
    m_txtPhone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_labelSex = new PlainLabel(QStringLiteral("必填"), this);
    m_labelSex->setObjectName(QStringLiteral("labelSex"));
    m_labelSex->setFont(Theme::font(TextStyle::Body));
    m_labelSex->setFixedHeight(Theme::rowHeight());

    auto *info = new QWidget(this);
    Theme::fill(info, Theme::cellColor());
    auto *grid = new QGridLayout(info);
    grid->setContentsMargins(Theme::sideMargins());
    grid->setVerticalSpacing(0);
    const QList<std::pair<QString, QWidget *>> rows{{QStringLiteral("姓名"), m_txtName},
                                                    {QStringLiteral("身份证"), m_txtIdCard},
                                                    {QStringLiteral("性别"), m_labelSex},
                                                    {QStringLiteral("手机号码"), m_txtPhone}};
    // Each pair becomes one grid row, title in column 0 and its widget in column 1, in the order
    // listed.
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(patientRowTitle(rows.at(row).first, info), row, 0);
        grid->addWidget(rows.at(row).second, row, 1);
    }

    m_btnCard = new QPushButton(this);
    m_btnCard->setObjectName(QStringLiteral("btnCard"));
    m_btnCard->setFixedHeight(88);
    Theme::setButtonStyle(m_btnCard, ButtonStyle::Row);
    m_labelCardType = new PlainLabel(m_btnCard);
    m_labelCardType->setObjectName(QStringLiteral("labelCardType"));
    m_labelCardType->setFont(Theme::font(TextStyle::RowTitle));
    m_labelCardNumber = new PlainLabel(m_btnCard);
    m_labelCardNumber->setObjectName(QStringLiteral("labelCardNumber"));
    m_labelCardNumber->setFont(Theme::font(TextStyle::Body));
    for (QLabel *label : {m_labelCardType, m_labelCardNumber})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *cardLayout = new QVBoxLayout(m_btnCard);
    cardLayout->setContentsMargins(Theme::sideMargins(12, 12));
    cardLayout->addWidget(m_labelCardType);
    cardLayout->addWidget(m_labelCardNumber);
    connect(m_btnCard, &QPushButton::clicked, this, &PatientInfoViewController::chooseCard);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Theme::blockGap(), 0, 0);
    layout->setSpacing(10);
    layout->addWidget(info);
    layout->addWidget(m_btnCard);
    layout->addStretch(1);

    addField(PatientInfoField::name, m_txtName, 0, false);
    // 18 and 11 are the longest values the ID-card and mobile checks below can accept.
    addField(PatientInfoField::idCard, m_txtIdCard, 18, false);
    addField(PatientInfoField::phone, m_txtPhone, 11, false);
    validator()
        .check(PatientInfoField::name, FormValidator::notEmpty(), QStringLiteral("输入姓名不能为空"))
        .check(
            PatientInfoField::idCard,
            [](const QString &text) {
                // A 15-character number can only match the first pattern and an 18-character one
                // only the second; any other length fails both.
                return FormValidator::matches(kPatientIdPattern15)(text)
                       || FormValidator::matches(kPatientIdPattern18)(text);
            },
            QStringLiteral("请输入正确的身份证号"))
        .check(PatientInfoField::phone, FormValidator::matches(QStringLiteral("^1\\d{10}$")),
               QStringLiteral("请输入正确的11位手机号"));
    // The sex is read from the ID-card number; the hint shows until one is typed.
    const auto showSex = [this](const QString &idCard) {
        m_labelSex->setText(idCard.isEmpty() ? QStringLiteral("必填") : getSexByIdCard(idCard));
        Theme::setTextColor(m_labelSex, idCard.isEmpty() ? Theme::placeholderTextColor() : Theme::textColor());
    };
    connect(m_txtIdCard, &QLineEdit::textChanged, this, showSex);
    // Run once with no text so the hint shows before any typing; in edit mode, setting the ID-card
    // text below fires the signal again and shows the sex.
    showSex(QString());

    // Only edit mode fills the fields and loads the terms; adding starts empty. A card type
    // already set through the cardType property wins over the relation's own.
    if (m_fromTag == FromTag::Edit) {
        m_txtName->setText(m_relation.name);
        m_txtIdCard->setText(m_relation.idCard);
        m_txtPhone->setText(m_relation.phone);
        if (m_cardType.isEmpty())
            m_cardType = m_relation.cardType;
        // The terms arrive later, so showCard runs again on success to name the card now that they
        // are known.
        api()
            .call<CardTypeTerms>(QStringLiteral("100103"), {{QStringLiteral("code"), QStringLiteral("CARD_TYPE")}},
                                 RequestScope::Errors::Silent)
            .withoutSystemCode()
            .busy()
            .success([this](const CardTypeTerms &terms) {
                m_arrayCardType = terms;
                showCard();
            });
    }
    // Drawn at once with whatever is known; before the terms arrive the kind's name may still be
    // empty.
    showCard();
}

void PatientInfoViewController::showCard()
{
    const QString number = m_relation.cardNumber;
    // The name is looked up only while empty, so a name given by changeCardType is kept, and one
    // left empty before the terms loaded is filled on the next call.
    if (m_cardTypeName.isEmpty() && !m_cardType.isEmpty())
        m_cardTypeName = m_arrayCardType.meaning(m_cardType, QString());
    // A card whose kind the terms do not name shows its number alone.
    m_labelCardType->setText(number.isEmpty() ? kPatientNoCardText : m_cardTypeName);
    m_labelCardNumber->setText(number);
}

void PatientInfoViewController::chooseCard()
{
    // The picker is told to answer this screen through the delegate, so its choice comes back
    // through changeCardType.
    auto add = std::make_unique<AddCardViewController>();
    add->setFromTag(AddCard::FromTag::ReturnToDelegate);
    add->setDelegate(this);
    push(std::move(add));
}

void PatientInfoViewController::changeCardType(const QString &cardType, const QString &name, const QString &number)
{
    // The type is kept in both the member and the relation, so submit and showCard agree; a null
    // type or number is stored as empty text.
    m_cardType = cardType;
    m_cardTypeName = name;
    m_relation.cardType = sentText(cardType);
    m_relation.cardNumber = sentText(number);
    showCard();
}

void PatientInfoViewController::saveAction()
{
    if (m_fromTag != FromTag::Add && m_fromTag != FromTag::Edit)
        return;
    submitForm();
}

void PatientInfoViewController::submit(const QHash<QString, QString> &values)
{
    endEditing();
    m_relation.name = sentText(values.value(PatientInfoField::name));
    m_relation.idCard = sentText(values.value(PatientInfoField::idCard));
    m_relation.phone = sentText(values.value(PatientInfoField::phone));
    // Without a chosen type the relation keeps the cardType it already had.
    if (!m_cardType.isEmpty())
        m_relation.cardType = m_cardType;
    // When adding, the person id comes from the session unless the relation already had one; an
    // empty but non-null id is kept.
    if (m_fromTag == FromTag::Add && m_relation.psnId.isNull())
        m_relation.psnId = sentText(Session::psnId());
    const bool adding = m_fromTag == FromTag::Add;
    // relation() is read only after the updates above, so the body holds the typed values.
    auto call = api().call(adding ? QStringLiteral("100217") : QStringLiteral("10021701"), relation(),
                           RequestScope::Errors::Alert);
    call.withoutSystemCode().busy().userStarted().submits().success([this] {
        // The screen is popped only if it is still on top, so a screen pushed over it meanwhile
        // stays.
        if (NavigationController *nav = navigationController(); nav && nav->topViewController() == this)
            nav->popViewControllerAnimated(true);
    });
    // Edits also send the relation's patienId beside the body.
    if (!adding)
        call.besideArgs({{QStringLiteral("patienId"), m_relation.patienId}});
}
