/*
 * Shows one outpatient charge of a visit and lets it be paid or its QR code be shown. viewDidLoad
 * builds the header, the cost table, the detail lines, the pay button and the disclaimer on the
 * base class's content layout. Each time the screen appears, viewWillAppear asks for the
 * disclaimer and, once that request ends, for the charge itself. The charge answer is kept in
 * m_dicDetail and sets m_answered, which payNow and pushQRcode need before they act. showDetail
 * fills the labels and lets the payment state decide the pay button, the QR bar item and a timeout
 * alert. m_costDic supplies the arguments of every charge request and payment, so it has to be set
 * before the screen appears.
 */
#include "payments/InterDiagnosisPaymentDetailViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "hospitals/models/HospitalText.h"
#include "payments/ChinaBankWebViewController.h"
#include "payments/MedicalTableViewCell.h"
#include "payments/models/OutpatientChargeRules.h"
#include "payments/QRcodeViewController.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A caption and its value on one line of the detail.
QWidget *detailLine(QWidget *parent, const QString &caption, QLabel **value, const QString &name)
{
    // Builds the row and hands its value label back through value, so the caller keeps the label
    // to fill and the returned row to hide as a whole; the caption takes a fixed 80 px and the
    // value takes the rest of the width, wrapping.
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(Theme::sideMargins(4, 4));
    QLabel *title = new PlainLabel(caption, row);
    title->setFixedWidth(80);
    Theme::setTextStyle(title, TextStyle::Caption, Theme::secondaryTextColor());
    layout->addWidget(title);
    *value = new PlainLabel(row);
    (*value)->setObjectName(name);
    (*value)->setTextFormat(Qt::PlainText);
    (*value)->setWordWrap(true);
    Theme::setTextStyle(*value, TextStyle::Caption, Theme::emphasisTextColor());
    layout->addWidget(*value, 1);
    return row;
}

} // namespace

// The cost table's model turns each ChargeItem into cell data through
// MedicalTableViewCell::rowData.
InterDiagnosisPaymentDetailViewController::InterDiagnosisPaymentDetailViewController(QWidget *parent)
    : OutpatientChargeDetailViewController(parent), m_arrMedical(&MedicalTableViewCell::rowData)
{
    setObjectName(QStringLiteral("InterDiagnosisPaymentDetailViewController"));
}

void InterDiagnosisPaymentDetailViewController::viewDidLoad()
{
    // The base class's viewDidLoad runs first because chargeContentLayout returns a layout it has
    // built; that layout's parent widget is the content that holds every block made here.
    OutpatientChargeDetailViewController::viewDidLoad();
    QVBoxLayout *layout = chargeContentLayout(0, 0);
    QWidget *content = layout->parentWidget();

    auto *header = new QWidget(content);
    header->setAutoFillBackground(true);
    Theme::fill(header, Theme::cellColor());
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(Theme::sideMargins(12, 12));
    m_lblCostName = new PlainLabel(header);
    m_lblCostName->setObjectName(QStringLiteral("lblCostName"));
    m_lblCostName->setFont(Theme::font(TextStyle::RowTitle));
    headerRow->addWidget(m_lblCostName, 1);
    m_lblTotalFee = new PlainLabel(header);
    m_lblTotalFee->setObjectName(QStringLiteral("lblTotalFee"));
    Theme::setTextStyle(m_lblTotalFee, TextStyle::Figure, Theme::unpaidTextColor());
    headerRow->addWidget(m_lblTotalFee);
    layout->addWidget(header);

    // Until showDetail sets an exact height from the cost items, the table is at least one row
    // high.
    m_tableview = new TableView(content);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setCellDelegate(new MedicalTableViewCell);
    m_tableview->setModel(&m_arrMedical);
    m_tableview->setMinimumHeight(Theme::rowHeight());
    layout->addWidget(m_tableview);
    layout->addSpacing(10);

    auto *info = new QWidget(content);
    info->setAutoFillBackground(true);
    Theme::fill(info, Theme::cellColor());
    auto *infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(0, 8, 0, 8);
    infoLayout->setSpacing(0);
    infoLayout->addWidget(detailLine(info, QStringLiteral("就诊人"), &m_lblPatName, QStringLiteral("lblPatName")));
    infoLayout->addWidget(detailLine(info, QStringLiteral("身份证号"), &m_lblIdCard, QStringLiteral("lblIdCard")));
    infoLayout->addWidget(detailLine(info, QStringLiteral("医院"), &m_lblHosName, QStringLiteral("lblHosName")));
    // The card, contract, invoice and age rows are kept so that showDetail can hide them when the
    // answer has no value for them; the other lines always show.
    m_cardRow = detailLine(info, QStringLiteral("诊疗卡"), &m_lblCardNumber, QStringLiteral("lblCardNumber"));
    infoLayout->addWidget(m_cardRow);
    m_contractRow = detailLine(info, QStringLiteral("合同号"), &m_lblContract, QStringLiteral("lblContract"));
    infoLayout->addWidget(m_contractRow);
    m_invoiceRow = detailLine(info, QStringLiteral("发票号"), &m_lblInvoice, QStringLiteral("lblInvoice"));
    infoLayout->addWidget(m_invoiceRow);
    m_ageRow = detailLine(info, QStringLiteral("年龄"), &m_lblAge, QStringLiteral("lblAge"));
    infoLayout->addWidget(m_ageRow);
    infoLayout->addWidget(detailLine(info, QStringLiteral("支付状态"), &m_lblPayStat, QStringLiteral("lblPayStat")));
    infoLayout->addWidget(
        detailLine(info, QStringLiteral("创建时间"), &m_lblCreateTime, QStringLiteral("lblCreateTime")));
    layout->addWidget(info);

    // The button only calls payNow, which does nothing until the charge has been answered.
    m_payButton = newPayButton(content, QStringLiteral("payButton"), [this] { payNow(); });
    auto *payRow = new QHBoxLayout;
    payRow->setContentsMargins(Theme::sideMargins(13, 13));
    payRow->addWidget(m_payButton);
    layout->addLayout(payRow);

    m_lblDisclaimer = new PlainLabel(content);
    m_lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    m_lblDisclaimer->setTextFormat(Qt::PlainText);
    m_lblDisclaimer->setWordWrap(true);
    m_lblDisclaimer->setContentsMargins(Theme::sideMargins(8, 0));
    Theme::setTextStyle(m_lblDisclaimer, TextStyle::Note, Theme::noteTextColor());
    layout->addWidget(m_lblDisclaimer);
    layout->addStretch(1);

    // The QR item is made here, but it goes into the navigation bar only when showDetail finds a
    // state that asks for it.
    m_qrItem = BarButtonItem::withImage(QStringLiteral(":/images/icon-QRcode.svg"));
    m_qrItem->setObjectName(QStringLiteral("qrItem"));
    connect(m_qrItem, &BarButtonItem::triggered, this, &InterDiagnosisPaymentDetailViewController::pushQRcode);

    // Shows the cost name right away if setCostDic was called before the view loaded;
    // viewWillAppear sets it again on every appearance.
    m_lblCostName->setText(m_costDic.charge.costTypeName);
}

void InterDiagnosisPaymentDetailViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    m_lblCostName->setText(m_costDic.charge.costTypeName);
    // Cleared on every appearance, so the charge is asked for again even when an earlier
    // appearance already got it.
    m_detailIn = false;
    api()
        .call<HospitalText>(QStringLiteral("10040401"),
                            {{QStringLiteral("hosId"), ChosenHospital::hosId()},
                             {QStringLiteral("typeFlag"), QStringLiteral("0")},
                             {QStringLiteral("psnId"), Session::psnId()}},
                            RequestScope::Errors::Silent)
        .busy()
        .success([this](const HospitalText &disclaimer) {
            // The disclaimer arrives as HTML and is reduced to plain text for a plain-text label.
            m_lblDisclaimer->setText(HtmlText::plainText(disclaimer.content));
        })
        // The charge is asked for after the disclaimer, whatever became of
        // it; the disclaimer sent again by "重新加载" asks no more for a
        // charge answered since the screen appeared.
        .complete([this] {
            if (!m_detailIn)
                loadDetail();
        });
}

void InterDiagnosisPaymentDetailViewController::loadDetail()
{
    // The arguments come from the chosen charge and the chosen hospital. Only a successful answer
    // sets m_detailIn, so after a failure a later completed disclaimer request asks for the charge
    // again.
    api()
        .call<ChargeDetail>(QStringLiteral("102102"),
                            OutpatientChargeRules::byDateDetailArgs(m_costDic, ChosenHospital::hosId()),
                            RequestScope::Errors::Silent)
        .asking(m_costDic.handedOver())
        .busy()
        .success([this](const ChargeDetail &detail) {
            m_detailIn = true;
            showDetail(detail);
        });
}

void InterDiagnosisPaymentDetailViewController::showDetail(const ChargeDetail &detail)
{
    using R = OutpatientChargeRules;
    m_dicDetail = detail;
    m_answered = true;
    m_arrMedical.setRows(detail.costList);
    // Sizes the table to hold all its rows by adding up the delegate's heights for section 0, plus
    // 2. For three 50 px rows that gives 152. With no rows the sum is 2, which is below 44, so the
    // table keeps the height of one 44 px row.
    int height = 0;
    for (int i = 0; i < detail.costList.size(); ++i)
        height += m_tableview->cellDelegate()->heightForRow(m_arrMedical.index(m_arrMedical.flatRow(0, i)));
    m_tableview->setFixedHeight(qMax(44, height + 2));

    m_lblTotalFee->setText(detail.totalCost);
    m_lblPatName->setText(detail.patName);
    m_lblIdCard->setText(Session::idCard());
    m_lblHosName->setText(ChosenHospital::hosName());
    // The card shows as "number(type name)", and its row appears only when there is a number.
    m_lblCardNumber->setText(QStringLiteral("%1(%2)").arg(detail.cardNumber, detail.cardTypeName));
    m_cardRow->setVisible(!detail.cardNumber.isEmpty());
    m_lblContract->setText(detail.transactNo);
    m_contractRow->setVisible(!detail.transactNo.isEmpty());
    m_lblInvoice->setText(detail.invoiceNum);
    m_invoiceRow->setVisible(!detail.invoiceNum.isEmpty());
    // Age is hidden when the answer has none, or when the hospital's IF_SHOWCLINIC_AGE setting is
    // 1.
    const bool ageHidden =
        detail.age.isEmpty()
        || IntegerValue::of(KQConfigure::configure(QStringLiteral("IF_SHOWCLINIC_AGE"), ChosenHospital::hosId())) == 1;
    m_lblAge->setText(ageHidden ? QString() : detail.age);
    m_ageRow->setVisible(!ageHidden);
    m_lblCreateTime->setText(R::createTimeText(detail.createTime));

    // An unknown pay state leaves the state label, the pay button and the QR item as they were. A
    // known state sets the label's text and colour, and decides the button, the QR item and
    // whether a timeout alert closes the screen.
    const R::StateView state = R::byDateState(detail.payState);
    if (!state.known)
        return;
    m_lblPayStat->setText(state.text);
    Theme::setTextColor(m_lblPayStat, state.unpaid ? Theme::unpaidTextColor() : Theme::emphasisTextColor());
    m_payButton->setVisible(state.payButton);
    if (state.qrItem)
        navigationItem()->setRightBarButtonItem(m_qrItem);
    if (state.timeoutAlert)
        alertThenClose(R::timeoutMessage());
}

void InterDiagnosisPaymentDetailViewController::payNow()
{
    // Before the charge is answered there is no pay state or extend value to pay with. The amount
    // sent is the total shown in the header label.
    if (!m_answered)
        return;
    payByState(m_dicDetail.payState, m_costDic.charge.platOrderId,
               OutpatientChargeRules::byDatePayArgs(m_costDic, ChosenHospital::hosId(), Session::idCard(),
                                                    m_lblTotalFee->text(), m_dicDetail.extend));
}

void InterDiagnosisPaymentDetailViewController::openPayDesk()
{
    // Gives the base class a factory for the payment page: each page address becomes a
    // ChinaBankWebViewController that carries this charge.
    pushPayDesk(m_costDic.charge.platOrderId, [this](const QString &page) {
        auto *desk = new ChinaBankWebViewController;
        desk->setCostDic(m_costDic);
        desk->setUrlStr(page);
        return desk;
    });
}

void InterDiagnosisPaymentDetailViewController::pushQRcode()
{
    const QString value = m_dicDetail.qrValue;
    NavigationController *nav = navigationController();
    // A QR code is shown only for an answered charge that has a QR value, and only while the
    // screen sits in a navigation stack.
    if (!m_answered || value.isEmpty() || !nav)
        return;
    auto *qr = new QRcodeViewController;
    qr->setTitle(QStringLiteral("门诊缴费"));
    qr->setQrValue(value);
    // The notice printed with the code comes from the CLINIC_QR_NOTICE setting.
    qr->setStrPrint(KQConfigure::configure(QStringLiteral("CLINIC_QR_NOTICE")));
    nav->pushViewController(qr, true);
}
