/*
 * Shows one outpatient settlement: the total, the list of cost items, the patient and order
 * details, and a pay button when the state allows it. Each appearance asks for the detail with the
 * chosen hospital and m_platOrderIdStr. showDetail fills the labels, status, item model and table
 * height from the answer. The pay button goes through the inherited payByState with the payState
 * that showDetail stored. openPayDesk hands pushPayDesk a factory that builds the diagnosis pay
 * screen for the page it is given. m_items is a model that turns each ChargeItem into cells
 * through itemData.
 */
#include "payments/SettleDetailViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "payments/models/OutpatientChargeRules.h"
#include "payments/PayDiagnosisViewController.h"
#include "models/MoneyText.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableCellDelegate.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One height is used both for the cell delegate and for sizing the table to its rows in
// showDetail.
constexpr int kSettleItemRowHeight = 30;

QLabel *settleValueLabel(QWidget *parent, const QString &name)
{
    // Value labels show plain text in the caption style with the emphasis colour.
    QLabel *label = new PlainLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    Theme::setTextStyle(label, TextStyle::Caption, Theme::emphasisTextColor());
    return label;
}

// The dashed rule across the top area.
class SettleDashedRule : public QWidget
{
public:
    // One point high: the rule is a single line painted at y 0.
    explicit SettleDashedRule(QWidget *parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(Theme::separatorColor(), 1);
        // Dashes of 6 followed by gaps of 3, in pen-width units.
        pen.setDashPattern({6, 3});
        painter.setPen(pen);
        painter.drawLine(0, 0, width(), 0);
    }
};

} // namespace

SettleDetailViewController::SettleDetailViewController(QWidget *parent)
    : OutpatientChargeDetailViewController(parent), m_items(&SettleDetailViewController::itemData)
{
    setObjectName(QStringLiteral("SettleDetailViewController"));
}

// The display role gives the item's name. The detail role gives the cost with 元 appended, or an
// empty string when MoneyText::amount finds no amount. Every other role gives an empty QVariant.
QVariant SettleDetailViewController::itemData(const ChargeItem &item, int role)
{
    if (role == Qt::DisplayRole)
        return item.subCostTypeName;
    if (role == SectionedListModel::DetailRole) {
        // An item's cost that is no amount shows none.
        const std::optional<QString> cost = MoneyText::amount(item.subCost);
        return cost ? *cost + QStringLiteral("元") : QString();
    }
    return {};
}

void SettleDetailViewController::viewDidLoad()
{
    OutpatientChargeDetailViewController::viewDidLoad();
    // The base supplies the layout. Its parent widget is the content that every part below is
    // parented to.
    QVBoxLayout *layout = chargeContentLayout(10, 10);
    QWidget *content = layout->parentWidget();

    auto *topView = new QWidget(content);
    topView->setObjectName(QStringLiteral("topView"));
    topView->setAutoFillBackground(true);
    Theme::fill(topView, Theme::cellColor());
    auto *top = new QVBoxLayout(topView);
    top->setContentsMargins(Theme::sideMargins(12, 12));
    top->setSpacing(8);
    auto *totalRow = new QHBoxLayout;
    QLabel *totalCaption = new PlainLabel(QStringLiteral("合计金额（元）"), topView);
    totalCaption->setFont(Theme::font(TextStyle::Caption));
    totalRow->addWidget(totalCaption);
    m_totalCostLabel = settleValueLabel(topView, QStringLiteral("totalCostLabel"));
    Theme::setTextStyle(m_totalCostLabel, TextStyle::Amount, Theme::unpaidTextColor());
    totalRow->addWidget(m_totalCostLabel, 1, Qt::AlignRight);
    top->addLayout(totalRow);
    top->addWidget(new SettleDashedRule(topView));

    m_tableView = new TableView(topView);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    auto *cells = new TableCellDelegate;
    cells->setRowHeight(kSettleItemRowHeight);
    m_tableView->setCellDelegate(cells);
    m_tableView->setModel(&m_items);
    // This height holds only until the first detail arrives. showDetail then sets it from the item
    // count.
    m_tableView->setFixedHeight(81);
    top->addWidget(m_tableView);
    layout->addWidget(topView);
    layout->addSpacing(10);

    auto *info = new QWidget(content);
    info->setAutoFillBackground(true);
    Theme::fill(info, Theme::cellColor());
    auto *grid = new QGridLayout(info);
    grid->setContentsMargins(Theme::sideMargins(10, 10));
    grid->setVerticalSpacing(10);
    // Captions and target fields are paired here. names is matched to rows by index, so the two
    // lists must keep the same length and order.
    const QList<QPair<QString, QLabel **>> rows{
        {QStringLiteral("就诊人"), &m_patNameLabel},     {QStringLiteral("身份证号"), &m_idNumberLabel},
        {QStringLiteral("医院"), &m_hosNameLabel},       {QStringLiteral("诊疗卡"), &m_cardNumberLabel},
        {QStringLiteral("支付状态"), &m_payStatusLabel}, {QStringLiteral("创建时间"), &m_creatTimeLabel}};
    const QStringList names{QStringLiteral("patNameLabel"),   QStringLiteral("idNumberLabel"),
                            QStringLiteral("hosNameLabel"),   QStringLiteral("cardNumberLabel"),
                            QStringLiteral("payStatusLabel"), QStringLiteral("creatTimeLabel")};
    for (int i = 0; i < rows.size(); ++i) {
        QLabel *caption = new PlainLabel(rows.at(i).first, info);
        Theme::setTextStyle(caption, TextStyle::Caption, Theme::secondaryTextColor());
        grid->addWidget(caption, i, 0);
        *rows.at(i).second = settleValueLabel(info, names.at(i));
        grid->addWidget(*rows.at(i).second, i, 1);
    }
    // The value column takes all spare width, and the captions keep their natural width.
    grid->setColumnStretch(1, 1);
    layout->addWidget(info);

    m_payImmediaButton = newPayButton(content, QStringLiteral("payImmediaButton"), [this] { payButtonAction(); });
    layout->addSpacing(15);
    layout->addWidget(m_payImmediaButton);

    m_declareLabel = new PlainLabel(
        QStringLiteral("免责声明\n本结果来源于医院，仅供参考，具体清单请以医院纸质结果为准，更多疑问请咨询院方。"),
        content);
    m_declareLabel->setObjectName(QStringLiteral("declareLabel"));
    m_declareLabel->setWordWrap(true);
    m_declareLabel->setContentsMargins(5, 12, 5, 0);
    Theme::setTextStyle(m_declareLabel, TextStyle::Note, Theme::noteTextColor());
    layout->addWidget(m_declareLabel);
    layout->addStretch(1);
}

void SettleDetailViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // totalCost is sent under asking along with the request. Failures are silent and leave the
    // fields as they were.
    api()
        .call<ChargeDetail>(
            QStringLiteral("102102"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("platOrderId"), m_platOrderIdStr}},
            RequestScope::Errors::Silent)
        .asking({{QStringLiteral("totalCost"), m_totalCostStr}})
        .busy()
        .success([this](const ChargeDetail &detail) { showDetail(detail); });
}

void SettleDetailViewController::showDetail(const ChargeDetail &detail)
{
    using R = OutpatientChargeRules;
    m_settlementDetail = detail;
    m_totalCostLabel->setText(detail.totalCost);
    m_patNameLabel->setText(detail.patName);
    // The ID number comes from the session, and the hospital name from the value set on the
    // screen, not from the answer.
    m_idNumberLabel->setText(Session::idCard());
    m_hosNameLabel->setText(m_hosNameStr);
    m_cardNumberLabel->setText(QStringLiteral("%1(%2)").arg(detail.cardNumber, detail.cardTypeName));
    m_creatTimeLabel->setText(R::createTimeText(detail.createTime));

    m_payState = detail.payState;
    const R::StateView state = R::settlementState(detail.payState);
    // An unknown pay state leaves the status text, its colour and the pay button as they were.
    if (state.known) {
        m_payStatusLabel->setText(state.text);
        Theme::setTextColor(m_payStatusLabel, state.unpaid ? Theme::unpaidTextColor() : QColor(Qt::black));
        m_payImmediaButton->setVisible(state.payButton);
    }

    m_items.setRows(detail.costList);
    // For example, 3 items give 30 × 3 + 5 = 95 points, and an empty list gives 5.
    m_tableView->setFixedHeight(kSettleItemRowHeight * int(detail.costList.size()) + 5);
}

void SettleDetailViewController::payButtonAction()
{
    // Nothing is paid before a detail with a pay state has arrived.
    if (!m_payState)
        return;
    payByState(*m_payState, m_platOrderIdStr,
               {{QStringLiteral("hosId"), ChosenHospital::hosId()},
                {QStringLiteral("platOrderId"), m_platOrderIdStr},
                {QStringLiteral("cardId"), Session::idCard()}});
}

void SettleDetailViewController::openPayDesk()
{
    // The factory is called with the page address and returns the diagnosis pay screen, carrying
    // the order id and total cost.
    pushPayDesk(m_platOrderIdStr, [this](const QString &page) {
        auto *desk = new PayDiagnosisViewController;
        desk->setPlatOrderIdStr(m_platOrderIdStr);
        desk->setTotalCostStr(m_totalCostStr);
        desk->setWebPayUrlString(page);
        return desk;
    });
}
