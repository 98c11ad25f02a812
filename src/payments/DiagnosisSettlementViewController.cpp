/*
 * Builds the outpatient payment query form: hospital, name, id number, card type and card number
 * rows, a notice and a query button. Each time the screen appears or the person changes, it
 * refills the labels from the chosen hospital and the session. Unless configuration hides the card
 * rows, it also fetches the card list and keeps its default card through ChargeCardChoice. The
 * query button checks the hospital and card choice. Under clinic mode 2 it opens
 * InterDiagnosisPaymentViewController; otherwise it requests 102101 and, on success, opens the
 * settlement list.
 */
#include "payments/DiagnosisSettlementViewController.h"

#include "common/FormRow.h"
#include "common/RequestScope.h"
#include "core/ChargeCardChoice.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "hospitals/models/HospitalChoice.h"
#include "payments/InterDiagnosisPaymentViewController.h"
#include "payments/models/OutpatientChargeRules.h"
#include "payments/SettlementListViewController.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFormRowHeight = 44;

bool cardRowsHidden()
{
    // Only the value 1 hides the card rows, and checkButtonAction demands a card only for 0, so
    // any other value shows the rows without requiring a choice.
    return IntegerValue::of(KQConfigure::configure(QStringLiteral("IF_MEDI_CARD_SHOW"))) == 1;
}

constexpr FormRow::Look kRowLook{kFormRowHeight, 90, true};

// A form row with its value; tappable rows are flat buttons with a disclosure mark.
QWidget *formRow(QWidget *parent, const QString &name, const QString &caption, QLabel **value, bool tappable)
{
    QWidget *row = tappable ? FormRow::createTappable(parent, name, caption, kRowLook)
                            : FormRow::create(parent, name, caption, kRowLook);
    *value = new PlainLabel(row);
    Theme::setTextStyle(*value, TextStyle::Body, Theme::secondaryTextColor());
    (*value)->setAttribute(Qt::WA_TransparentForMouseEvents);
    FormRow::addValue(row, *value);
    if (tappable)
        FormRow::addDisclosure(row);
    return row;
}

} // namespace

DiagnosisSettlementViewController::DiagnosisSettlementViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("DiagnosisSettlementViewController"));
}

void DiagnosisSettlementViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("门诊缴费"));
    QWidget *content = ScrollContent::fill(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 10, 0, 15);
    // Rows stack 1 apart; the extra spacing of 9 below sets the hospital row off from the person
    // rows.
    layout->setSpacing(1);

    m_hospitalRow = formRow(content, QStringLiteral("hospitalRow"), QStringLiteral("医院"), &m_hospitalNameLabel, true);
    m_hospitalNameLabel->setObjectName(QStringLiteral("hospitalNameLabel"));
    // The placeholder stays until showForPerson finds a chosen hospital with a name.
    m_hospitalNameLabel->setText(QStringLiteral("请选择医院"));
    // The cast relies on a tappable row being a push button; the card type row is connected the
    // same way.
    connect(static_cast<QPushButton *>(m_hospitalRow), &QPushButton::clicked, this,
            &DiagnosisSettlementViewController::chooseHospitalButtonAction);
    layout->addWidget(m_hospitalRow);
    layout->addSpacing(9);

    QWidget *name = formRow(content, QStringLiteral("nameRow"), QStringLiteral("姓名"), &m_userNameLabel, false);
    m_userNameLabel->setObjectName(QStringLiteral("userNameLabel"));
    layout->addWidget(name);
    QWidget *id =
        formRow(content, QStringLiteral("idCardRow"), QStringLiteral("身份证号"), &m_userIdNumberLabel, false);
    m_userIdNumberLabel->setObjectName(QStringLiteral("userIdNumberLabel"));
    layout->addWidget(id);

    m_cardTypeRow = formRow(content, QStringLiteral("cardTypeRow"), QStringLiteral("卡类型"), &m_cardTypeLabel, true);
    m_cardTypeLabel->setObjectName(QStringLiteral("cardTypeLabel"));
    connect(static_cast<QPushButton *>(m_cardTypeRow), &QPushButton::clicked, this,
            &DiagnosisSettlementViewController::chooseCardTypeButtonAction);
    layout->addWidget(m_cardTypeRow);
    m_cardNumberRow =
        formRow(content, QStringLiteral("cardNumberRow"), QStringLiteral("卡号"), &m_cardNumberLabel, false);
    m_cardNumberLabel->setObjectName(QStringLiteral("cardNumberLabel"));
    layout->addWidget(m_cardNumberRow);

    m_lblNotice = new PlainLabel(QStringLiteral("温馨提示：查询使用您的默认诊疗卡，点击卡类型可更换默认卡。"), content);
    m_lblNotice->setObjectName(QStringLiteral("lblNotice"));
    m_lblNotice->setWordWrap(true);
    m_lblNotice->setContentsMargins(Theme::sideMargins(8, 0));
    Theme::setTextStyle(m_lblNotice, TextStyle::Note, Theme::noteTextColor());
    layout->addWidget(m_lblNotice);

    m_checkButton = new QPushButton(QStringLiteral("查询"), content);
    m_checkButton->setObjectName(QStringLiteral("checkButton"));
    m_checkButton->setMinimumHeight(Theme::buttonHeight());
    Theme::setButtonStyle(m_checkButton, ButtonStyle::Filled, TextStyle::Lead);
    connect(m_checkButton, &QPushButton::clicked, this, &DiagnosisSettlementViewController::checkButtonAction);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(Theme::sideMargins(25, 0));
    buttonRow->addWidget(m_checkButton);
    layout->addLayout(buttonRow);
    layout->addStretch(1);
    // One callback drops the old person's card list and clears the person and card labels; the
    // other refills them through showForPerson. The hospital label is not cleared.
    whenPersonChanges(
        [this] {
            m_cardListModel = CardList();
            m_userNameLabel->clear();
            m_userIdNumberLabel->clear();
            m_cardTypeLabel->clear();
            m_cardNumberLabel->clear();
        },
        [this] { showForPerson(); });
}

void DiagnosisSettlementViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Refreshing on every appearance shows a hospital or card chosen on the chooser screens once
    // this screen is visible again.
    showForPerson();
}

void DiagnosisSettlementViewController::showForPerson()
{
    m_hospitalRow->setVisible(m_singleHosOrArea != 0);
    // The card type row, card number row and notice are shown or hidden together.
    const bool hidden = cardRowsHidden();
    m_cardTypeRow->setVisible(!hidden);
    m_cardNumberRow->setVisible(!hidden);
    m_lblNotice->setVisible(!hidden);

    // A null name, or no hospital chosen, leaves the label as it was, which is the placeholder on
    // first load.
    if (const QString hosName = ChosenHospital::hosName(); !hosName.isNull() && ChosenHospital::isChosen())
        m_hospitalNameLabel->setText(hosName);
    // A null name leaves the label as it is; after a person change that means it stays cleared.
    if (const QString name = Session::realName(); !name.isNull())
        m_userNameLabel->setText(name);
    if (const QString idCard = Session::idCard(); !idCard.isNull())
        m_userIdNumberLabel->setText(idCard);

    // With the card rows hidden, no card list is fetched and ChargeCardChoice keeps whatever it
    // held.
    if (hidden)
        return;
    // Errors are silent: a failed fetch leaves the card labels as they were, which is blank after
    // a person change.
    api()
        .call<CardList>(QStringLiteral("100207"), {{QStringLiteral("psnId"), Session::psnId()}},
                        RequestScope::Errors::Silent)
        .busy()
        .success([this](const CardList &cards) { showDefaultCard(cards); });
}

void DiagnosisSettlementViewController::showDefaultCard(const CardList &cards)
{
    m_cardListModel = cards;
    // The labels show the default card as it is kept for the charge requests.
    ChargeCardChoice::remember(m_cardListModel.callDefaultCard());
    // The labels read back from ChargeCardChoice, not from the fetched list, so they show exactly
    // what the charge requests will send.
    m_cardTypeLabel->setText(ChargeCardChoice::cardTypeName());
    m_cardNumberLabel->setText(ChargeCardChoice::cardNumber());
}

void DiagnosisSettlementViewController::chooseHospitalButtonAction()
{
    // The hospital chooser is presented and told where it came from; the card chooser below is
    // pushed instead.
    present(makeScreen(QStringLiteral("ChooseHospitalViewController"),
                       {{QStringLiteral("fromTag"), QVariant::fromValue(HospitalChoice::FromTag::OutpatientPayment)}}));
}

void DiagnosisSettlementViewController::chooseCardTypeButtonAction()
{
    pushScreen(QStringLiteral("ChooseCardViewController"));
}

void DiagnosisSettlementViewController::checkButtonAction()
{
    // A hospital must be chosen before any card or mode check runs.
    if (!ChosenHospital::isChosen()) {
        showToast(QStringLiteral("您好，请选择医院！"));
        return;
    }
    const QString cardNumber = ChargeCardChoice::cardNumber();
    // Only a hospital that asks for the card (0) makes the user choose one; a
    // placeholder is no card there, and elsewhere it goes out as no number.
    const bool asksForCard = IntegerValue::of(KQConfigure::configure(QStringLiteral("IF_MEDI_CARD_SHOW"))) == 0;
    // For example, with the value 0 and a placeholder number, the toast shows and nothing is
    // requested.
    if (asksForCard
        && (!ChargeCardChoice::hasTypeName() || OutpatientChargeRules::isPlaceholderCardNumber(cardNumber))) {
        showToast(QStringLiteral("您好，请选择您的卡号！"));
        return;
    }
    // Clinic mode 2 skips the 102101 query and opens inter-diagnosis payment, but only after the
    // card check above has passed.
    if (IntegerValue::of(KQConfigure::configure(QStringLiteral("CLINIC_MODE"))) == 2) {
        push(std::make_unique<InterDiagnosisPaymentViewController>());
        return;
    }
    // The query asks for the first page of 15 with an empty lastDate; a placeholder card number
    // goes out as empty text.
    const QJsonObject args{{QStringLiteral("psnId"), Session::psnId()},
                           {QStringLiteral("hosId"), ChosenHospital::hosId()},
                           {QStringLiteral("idCard"), Session::idCard()},
                           {QStringLiteral("patName"), Session::realName()},
                           {QStringLiteral("cardType"), ChargeCardChoice::cardType()},
                           {QStringLiteral("cardTypeName"), ChargeCardChoice::cardTypeName()},
                           {QStringLiteral("cardNumber"),
                            OutpatientChargeRules::isPlaceholderCardNumber(cardNumber) ? QString() : cardNumber},
                           {QStringLiteral("payState"), QStringLiteral("1")},
                           {QStringLiteral("currentPage"), QStringLiteral("1")},
                           {QStringLiteral("pageSize"), QStringLiteral("15")},
                           {QStringLiteral("lastDate"), QString()}};
    // Errors are shown as alerts. The response body is not read: success only opens the list,
    // which loads its own rows.
    api()
        .call<QJsonValue>(QStringLiteral("102101"), args, RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .success([this] {
            auto list = std::make_unique<SettlementListViewController>();
            // The list is given the same pay state "1" the query used.
            list->setPayStateStr(QStringLiteral("1"));
            push(std::move(list));
        });
}
