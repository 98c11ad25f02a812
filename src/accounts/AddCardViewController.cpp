/*
 * A form for adding a patient card. One flat button holds the hospital and card-type rows and
 * opens the chooser, and a white strip takes the card number. When cards are added on the service
 * and the configuration binds devices, a third section requests and takes an SMS code. The chooser
 * answers through updateCardType, which fills the labels and stores the type and hospital ids that
 * the requests send. Saving reaches submit, which either hands the card straight back, adds it, or
 * verifies the code before adding it; finish then reports to the delegate and pops. Two validators
 * are kept: the form's validator for type and number, and m_deviceBinding for the code alone.
 */
#include "accounts/AddCardViewController.h"

#include "accounts/ChooseCardRelationTypeViewController.h"
#include "common/CodeCountDown.h"
#include "common/FormRow.h"
#include "common/RequestScope.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace AddCardField {
// The same names key addField, the validator checks and the values that submit receives.
const QString cardType = QStringLiteral("cardType");
const QString cardNumber = QStringLiteral("cardNumber");
const QString code = QStringLiteral("code");
} // namespace AddCardField

// A row on the white strip or on the chooser button, which takes its taps.
QWidget *addCardRow(QWidget *parent, const QString &name, const QString &title, QWidget *value)
{
    QWidget *row = FormRow::create(parent, name, title, {48, 80, false});
    // Only rows inside the chooser button pass mouse events through, so a tap anywhere on the
    // hospital or type row reaches the button. The number row keeps its taps for its field.
    row->setAttribute(Qt::WA_TransparentForMouseEvents, parent->inherits("QAbstractButton"));
    FormRow::addValue(row, value);
    return row;
}

QLabel *addCardValueLabel(const QString &name)
{
    // Every value label starts at notChosenText. The card-type check compares against this text to
    // tell whether the chooser has answered.
    QLabel *label = new PlainLabel(AddCardViewController::notChosenText());
    label->setObjectName(name);
    Theme::setTextStyle(label, TextStyle::Body, Theme::secondaryTextColor());
    return label;
}

QWidget *addCardSeparator(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    Theme::fill(line, Theme::separatorColor());
    return line;
}

} // namespace

AddCardViewController::AddCardViewController(QWidget *parent) : FormViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("AddCardViewController"));
}

bool AddCardViewController::bindsDevice()
{
    // Returns true when the IF_BIND_DEVICE configuration value reads as the integer 0.
    return IntegerValue::of(KQConfigure::configure(QStringLiteral("IF_BIND_DEVICE"))) == 0;
}

void AddCardViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    Theme::fill(this, Theme::backgroundColor());

    auto *save = new BarButtonItem(QStringLiteral("保存"));
    save->setObjectName(QStringLiteral("btnSave"));
    connect(save, &BarButtonItem::triggered, this, &AddCardViewController::submitForm);
    navigationItem()->setRightBarButtonItem(save);

    // The hospital and type rows open the card-type chooser as one control.
    m_btnChooseCardType = new QPushButton(this);
    m_btnChooseCardType->setObjectName(QStringLiteral("btnChooseCardType"));
    m_btnChooseCardType->setFlat(true);
    Theme::setButtonStyle(m_btnChooseCardType, ButtonStyle::Row);
    m_lblHosName = addCardValueLabel(QStringLiteral("lblHosName"));
    m_cardTypeLabel = addCardValueLabel(QStringLiteral("cardTypeLabel"));
    auto *chooseLayout = new QVBoxLayout(m_btnChooseCardType);
    chooseLayout->setContentsMargins(0, 0, 0, 0);
    chooseLayout->setSpacing(0);
    chooseLayout->addWidget(
        addCardRow(m_btnChooseCardType, QStringLiteral("hosRow"), QStringLiteral("医院"), m_lblHosName));
    chooseLayout->addWidget(addCardSeparator(m_btnChooseCardType));
    chooseLayout->addWidget(
        addCardRow(m_btnChooseCardType, QStringLiteral("cardTypeRow"), QStringLiteral("卡类型"), m_cardTypeLabel));
    m_btnChooseCardType->setFixedHeight(97);
    connect(m_btnChooseCardType, &QPushButton::clicked, this, &AddCardViewController::chooseCardType);

    auto *numberStrip = new QWidget(this);
    Theme::fill(numberStrip, Theme::cellColor());
    // The number field is frameless and sits directly on the white strip.
    m_textFieldCardNumber = new QLineEdit;
    m_textFieldCardNumber->setObjectName(QStringLiteral("textFieldCardNumber"));
    m_textFieldCardNumber->setPlaceholderText(QStringLiteral("请输入卡号"));
    m_textFieldCardNumber->setFont(Theme::font(TextStyle::Body));
    m_textFieldCardNumber->setFrame(false);
    auto *numberLayout = new QVBoxLayout(numberStrip);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    numberLayout->addWidget(
        addCardRow(numberStrip, QStringLiteral("cardNumberRow"), QStringLiteral("卡号"), m_textFieldCardNumber));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Theme::blockGap(), 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_btnChooseCardType);
    layout->addWidget(addCardSeparator(this));
    layout->addWidget(numberStrip);
    // A card that only goes back to the form is not added here: no device to bind.
    if (m_fromTag == AddCard::FromTag::AddOnService && bindsDevice()) {
        // m_txtVerifyCode is created only in this branch and stays null otherwise, which the
        // addField call below checks.
        auto *binding = new QWidget(this);
        buildDeviceBinding(binding);
        layout->addSpacing(12);
        layout->addWidget(binding);
    }
    layout->addStretch(1);

    // The hospital and the card type are chosen together.
    addInputView(
        AddCardField::cardType, m_btnChooseCardType, [this] { return m_cardTypeLabel->text(); }, false);
    addField(AddCardField::cardNumber, m_textFieldCardNumber, 0, false);
    if (m_txtVerifyCode)
        addField(AddCardField::code, m_txtVerifyCode, 0, false);
    setFailuresAlerted(true);
    // The form validator covers only type and number. The code check lives in m_deviceBinding, so
    // requesting a code does not need one, and submit checks the code only on the binding path.
    validator()
        .check(
            AddCardField::cardType, [](const QString &text) { return text != notChosenText(); },
            QStringLiteral("请选择就诊卡类型"))
        .check(AddCardField::cardNumber, FormValidator::notEmpty(), QStringLiteral("请输入卡号"));
    m_deviceBinding.check(AddCardField::code, FormValidator::notEmpty(), QStringLiteral("请输入验证码"));
}

void AddCardViewController::buildDeviceBinding(QWidget *container)
{
    QLabel *title = new PlainLabel(QStringLiteral("设备绑定"), container);
    Theme::setTextStyle(title, TextStyle::Caption, Theme::mutedTextColor());

    auto *strip = new QWidget(container);
    strip->setFixedHeight(45);
    Theme::fill(strip, Theme::cellColor());
    m_txtVerifyCode = new QLineEdit(strip);
    m_txtVerifyCode->setObjectName(QStringLiteral("txtVerifyCode"));
    m_txtVerifyCode->setPlaceholderText(QStringLiteral("请输入验证码"));
    m_txtVerifyCode->setFont(Theme::font(TextStyle::Body));
    m_txtVerifyCode->setFrame(false);
    m_txtVerifyCode->setInputMethodHints(Qt::ImhDigitsOnly);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(15, 7, 0, 7);
    stripLayout->addWidget(m_txtVerifyCode);

    m_btnVerifyCode = new QPushButton(QStringLiteral("    获取验证码    "), container);
    m_btnVerifyCode->setObjectName(QStringLiteral("btnVerifyCode"));
    m_btnVerifyCode->setFixedSize(150, 45);
    Theme::setButtonStyle(m_btnVerifyCode, ButtonStyle::Docked, TextStyle::Body);
    connect(m_btnVerifyCode, &QPushButton::clicked, this, &AddCardViewController::VerifyCode);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    // The code strip takes all the width left beside the fixed 150-point button.
    row->addWidget(strip, 1);
    row->addWidget(m_btnVerifyCode);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(15, 0, 0, 0);
    titleRow->addWidget(title);
    layout->addLayout(titleRow);
    // The caption sits above the code row, indented 15 points like the strip's text.
    layout->addLayout(row);
}

void AddCardViewController::viewWillAppear(bool animated)
{
    FormViewController::viewWillAppear(animated);
    setTitle(QStringLiteral("添加就诊卡"));
}

void AddCardViewController::chooseCardType()
{
    auto chooser = std::make_unique<ChooseCardRelationTypeViewController>();
    chooser->setTitle(QStringLiteral("就诊卡类型"));
    // As delegate, this screen receives the choice through updateCardType.
    chooser->setDelegate(this);
    push(std::move(chooser));
}

void AddCardViewController::updateCardType(const QString &cardType, const QString &name, const QString &hosName,
                                           const QString &hosId)
{
    // The label shows the type's name while m_cardType keeps its code for the requests. m_hosId is
    // sent only with the add request.
    m_cardTypeLabel->setText(name);
    m_lblHosName->setText(hosName);
    m_cardType = cardType;
    m_hosId = hosId;
}

QJsonObject AddCardViewController::cardArguments() const
{
    // Typed values go as they are: the service knows numbers with blanks.
    return {{QStringLiteral("psnId"), Session::psnId()},
            {QStringLiteral("cardType"), m_cardType},
            {QStringLiteral("cardNumber"), m_textFieldCardNumber->text()},
            {QStringLiteral("appImei"), DeviceIdentifier::withoutHyphens()},
            {QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))}};
}

void AddCardViewController::VerifyCode()
{
    // The code request carries the card, so type and number must pass first. The button is
    // disabled at once so repeated taps send only one request, and only a failure re-enables it.
    if (!checkFields(validator()))
        return;
    m_btnVerifyCode->setEnabled(false);
    QJsonObject args = cardArguments();
    // telNumber is the signed-in person's phone from Session, so the code goes to that number.
    args.insert(QStringLiteral("telNumber"), Session::phone());
    api()
        .call(QStringLiteral("100223"), args, RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .success([this] {
            // Still disabled: the count-down enables it when it ends.
            CodeCountDown::start(m_btnVerifyCode, CodeCountDownRule::addCard());
        })
        .failure([this](const QJsonValue &, const QString &) { m_btnVerifyCode->setEnabled(true); });
}

void AddCardViewController::submit(const QHash<QString, QString> &values)
{
    // A card meant for the delegate skips the service and the code check.
    if (m_fromTag == AddCard::FromTag::ReturnToDelegate) {
        finish();
        return;
    }
    // Any other tag saves nothing.
    if (m_fromTag != AddCard::FromTag::AddOnService)
        return;
    if (!bindsDevice()) {
        addCardOnService();
        return;
    }
    // With binding on, the code must pass m_deviceBinding. Its verification request must succeed
    // before the card is added; a failure stops here with its alert.
    if (!checkFields(m_deviceBinding))
        return;
    const QString code = values.value(AddCardField::code);
    endEditing();
    QJsonObject args = cardArguments();
    args.insert(QStringLiteral("telNumber"), Session::phone());
    args.insert(QStringLiteral("verifyCode"), code);
    api().call(QStringLiteral("100224"), args, RequestScope::Errors::Alert).busy().userStarted().success([this] {
        addCardOnService();
    });
}

void AddCardViewController::addCardOnService()
{
    endEditing();
    QJsonObject args = cardArguments();
    // Besides the card arguments, the add request sends defaultFlag "0" and the chosen hospital
    // id.
    args.insert(QStringLiteral("defaultFlag"), QStringLiteral("0"));
    args.insert(QStringLiteral("hosId"), m_hosId);
    api()
        .call(QStringLiteral("100206"), args, RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .submits()
        .success([this] { finish(); });
}

void AddCardViewController::finish()
{
    // The delegate, if any, gets the type code, the shown type name and the typed number.
    if (AddCardViewControllerDelegate *d = delegate())
        d->changeCardType(m_cardType, m_cardTypeLabel->text(), m_textFieldCardNumber->text());
    // The pop happens only while this form is on top, so a screen pushed over it is not popped in
    // its place.
    if (NavigationController *nav = navigationController(); nav && nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}
