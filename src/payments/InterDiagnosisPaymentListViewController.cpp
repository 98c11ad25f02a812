/*
 * Lists the charges of one visit under the selected segment of a segment control, and opens a
 * charge's detail when its row is tapped. loadCharges builds a single request from the visit in
 * m_resDic, the session, the chosen card and the selected segment. It puts each charge group of
 * the answer into the table as its own section. It runs on every appearance and on every segment
 * click. The no-data picture and its text are the table's empty view. The visit has to be set with
 * setResDic before the list appears, because every request and every detail is built from it.
 */
#include "core/ChargeCardChoice.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "payments/InterDiagnosisPaymentDetailViewController.h"
#include "payments/InterDiagnosisPaymentListViewController.h"
#include "payments/PaidSegmentedControl.h"

#include "common/RequestScope.h"
#include "core/KQConfigure.h"
#include "payments/models/OutpatientChargeRules.h"
#include "payments/SettlementTableViewCell.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Each row of the model gets its cell data from SettlementTableViewCell::visitRowData.
InterDiagnosisPaymentListViewController::InterDiagnosisPaymentListViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent), m_rows(&SettlementTableViewCell::visitRowData)
{
    setObjectName(QStringLiteral("InterDiagnosisPaymentListViewController"));
}

QPushButton *InterDiagnosisPaymentListViewController::segmentButton(int index) const
{
    // Returns null when index has no button, or when its button is not a QPushButton.
    return qobject_cast<QPushButton *>(m_segementControl->button(index));
}

int InterDiagnosisPaymentListViewController::selectedSegment() const
{
    // checkedId is -1 while no button is checked; qMax turns that into 0, so requests and detail
    // records never get a negative segment.
    return qMax(0, m_segementControl->checkedId());
}

void InterDiagnosisPaymentListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("门诊缴费"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Theme::blockGap(), 0, 0);
    layout->setSpacing(8);
    auto *segments = new PaidSegmentedControl(this);
    segments->setObjectName(QStringLiteral("segementControl"));
    m_segementControl = segments->buttonGroup();
    // The first segment starts checked, so the first load asks with payState 1.
    m_segementControl->button(0)->setChecked(true);
    // A click reloads even when it lands on the segment that is already checked.
    connect(m_segementControl, &QButtonGroup::idClicked, this, [this] { loadCharges(); });
    layout->addWidget(segments);

    m_tableview = new TableView(this);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setCellDelegate(new SettlementTableViewCell(8));
    m_tableview->setModel(&m_rows);
    connect(m_tableview, &TableView::rowTapped, this, &InterDiagnosisPaymentListViewController::didSelectRow);
    layout->addWidget(m_tableview, 1);
    // The picture and its words are the table's empty state: they show only after the segment's answer.
    auto *noData = new QWidget(this);
    noData->setObjectName(QStringLiteral("viewNoData"));
    auto *noDataLayout = new QVBoxLayout(noData);
    noDataLayout->setContentsMargins(0, 0, 0, 0);
    m_imgNoData = new PlainLabel(noData);
    m_imgNoData->setObjectName(QStringLiteral("imgNoData"));
    m_imgNoData->setAlignment(Qt::AlignCenter);
    m_imgNoData->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/noPayment.svg"), QSize(90, 90)));
    noDataLayout->addWidget(m_imgNoData);
    m_lblNoData = new PlainLabel(noData);
    m_lblNoData->setObjectName(QStringLiteral("lblNoData"));
    m_lblNoData->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_lblNoData, TextStyle::Body, Theme::placeholderTextColor());
    noDataLayout->addWidget(m_lblNoData);
    noDataLayout->addStretch(1);
    // Hidden at first; the table view decides when it shows in the table's place.
    noData->hide();
    layout->addWidget(noData, 1);
    m_tableview->setEmptyView(noData, TableView::EmptyViewPlace::InsteadOfTable);
}

void InterDiagnosisPaymentListViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    loadCharges();
}

void InterDiagnosisPaymentListViewController::loadCharges()
{
    using R = OutpatientChargeRules;
    // When IF_MEDI_CARD_SHOW is 1, the request carries an empty card type, card type name and card
    // number.
    const bool noCard = IntegerValue::of(KQConfigure::configure(QStringLiteral("IF_MEDI_CARD_SHOW"))) == 1;
    const QString cardNumber = ChargeCardChoice::cardNumber();
    // Segment 0 sends payState 1 and any other segment sends 0. Page 1 with a page size of 10000
    // asks for the whole list in one request, with an empty lastDate.
    const QJsonObject args{
        {QStringLiteral("hosId"), ChosenHospital::hosId()},
        {QStringLiteral("appointmentNumber"), m_resDic.appointmentNumber},
        {QStringLiteral("resDate"), R::eightDigitDate(m_resDic.resDate)},
        {QStringLiteral("transactNo"), m_resDic.transactNo},
        {QStringLiteral("hosPatientId"), m_resDic.patientId},
        {QStringLiteral("source"), QStringLiteral("1")},
        {QStringLiteral("psnId"), Session::psnId()},
        {QStringLiteral("idCard"), Session::idCard()},
        {QStringLiteral("patName"), Session::realName()},
        {QStringLiteral("cardType"), noCard ? QString() : QStringLiteral("2")},
        {QStringLiteral("cardTypeName"), noCard ? QString() : ChargeCardChoice::cardTypeName()},
        // A placeholder is no card number.
        {QStringLiteral("cardNumber"), noCard || R::isPlaceholderCardNumber(cardNumber) ? QString() : cardNumber},
        {QStringLiteral("payState"), selectedSegment() == 0 ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("currentPage"), QStringLiteral("1")},
        {QStringLiteral("pageSize"), QStringLiteral("10000")},
        {QStringLiteral("lastDate"), QString()}};
    // The empty-state text is set to match the segment before its request goes out.
    m_lblNoData->setText(selectedSegment() == 0 ? QStringLiteral("您暂无未付费信息！")
                                                : QStringLiteral("您暂无已付费信息!"));
    api()
        .call<ChargeList>(QStringLiteral("102101"), args, RequestScope::Errors::Silent)
        .busy()
        // A segment's charges stand only under their own segment.
        .fills(m_tableview)
        .success([this](const ChargeList &charges) {
            // Each charge group becomes one section with no header or footer text, holding its
            // difDeptList rows in the order of the answer.
            m_arr = charges.medicalCostList;
            QList<TableModel<ChargeRow>::Section> sections;
            for (const ChargeGroup &entry : std::as_const(m_arr))
                sections.append({QString(), entry.difDeptList, QString()});
            m_rows.setSections(sections);
        });
}

void InterDiagnosisPaymentListViewController::didSelectRow(int section, int row)
{
    // Ignores a tap that falls outside the current sections, for example after a reload has shrunk
    // them.
    if (section < 0 || section >= m_rows.sections().size() || row < 0
        || row >= m_rows.sections().at(section).rows.size())
        return;
    auto detail = std::make_unique<InterDiagnosisPaymentDetailViewController>();
    // The detail's charge record is built from the visit, the tapped row and the segment it was
    // listed under.
    detail->setCostDic(OutpatientChargeRules::chargeRecord(m_resDic, m_rows.at(section, row), selectedSegment()));
    push(std::move(detail));
}
