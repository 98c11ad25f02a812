#include "registration/ChooseRegistrationTimeViewController.h"

#include "common/AttributeText.h"
#include "common/RequestScope.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/InfoViewController.h"
#include "registration/RegistrationTimeTableViewCell.h"
#include "registration/models/ScheduleRules.h"
#include "registration/models/SlotList.h"
#include "service/KQConfigure.h"

#include <QJsonArray>
#include <QLabel>
#include <QVBoxLayout>

ChooseRegistrationTimeViewController::ChooseRegistrationTimeViewController(QWidget *parent)
    : BaseViewController(parent)
{
    setObjectName(QStringLiteral("ChooseRegistrationTimeViewController"));
}

QVariant ChooseRegistrationTimeViewController::rowData(const QJsonObject &slot, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return SlotList::listTimeText(slot);
    case RegistrationTimeTableViewCell::NumRemainRole:
        return SlotList::text(slot, "disNo");
    default:
        return QVariant();
    }
}

void ChooseRegistrationTimeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("选择就诊时段"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *head = new QWidget(this);
    head->setAutoFillBackground(true);
    Theme::fill(head, Theme::cellColor());
    auto *headLayout = new QVBoxLayout(head);
    headLayout->setContentsMargins(15, 10, 15, 10);
    headLayout->setSpacing(6);
    m_labelDeptAndDoc = new QLabel(head);
    m_labelDeptAndDoc->setObjectName(QStringLiteral("labelDeptAndDoc"));
    int doctorStart = 0;
    const QString header = SlotList::header(m_sch, &doctorStart);
    AttributeText::setAttributedTextWithText(
        m_labelDeptAndDoc, header, {0, doctorStart - 3, doctorStart},
        {Theme::emphasisTextColor(), Theme::themeColor(), Theme::emphasisTextColor()}, Theme::systemFont(14));
    headLayout->addWidget(m_labelDeptAndDoc);

    m_strAmpm = ScheduleRules::ampmName(m_sch.ampm);
    m_labelDate = new QLabel(SlotList::listDate(m_sch), head);
    m_labelDate->setObjectName(QStringLiteral("labelDate"));
    m_labelDate->setTextFormat(Qt::PlainText);
    m_labelDate->setFont(Theme::systemFont(14));
    headLayout->addWidget(m_labelDate);

    m_labelFee = new QLabel(head);
    m_labelFee->setObjectName(QStringLiteral("labelFee"));
    const QString fee = SlotList::listFeeLine(KQConfigure::configure(QStringLiteral("REGISTER_AMOUNT_DISP_CONTENT")), m_sch);
    AttributeText::setAttributedTextWithText(m_labelFee, fee, {0, 6, int(fee.size()) - 1},
                                             {Theme::emphasisTextColor(), Theme::feeAmountColor(), Theme::emphasisTextColor()},
                                             Theme::systemFont(14));
    headLayout->addWidget(m_labelFee);
    layout->addWidget(head);

    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new RegistrationTimeTableViewCell);
    m_tableView->setModel(&m_rows);
    connect(m_tableView, &TableView::rowTapped, this, [this](int, int row) { chooseTime(row); });
    layout->addWidget(m_tableView, 1);

    api().call<QJsonObject>(QStringLiteral("100708"), SlotList::requestArgs(m_sch), RequestScope::Errors::Silent)
        .busy()
        .success([this](const QJsonObject &answer) {
            m_rows.setRows(SlotList::inAnswerOrder(answer.value(QStringLiteral("dataList")).toArray()));
        });
}

void ChooseRegistrationTimeViewController::chooseTime(int row)
{
    const QList<QJsonObject> slotRows = m_rows.rows();
    if (row < 0 || row >= slotRows.size())
        return;
    auto *info = new InfoViewController;
    info->setSch(m_sch);
    info->setNumberDic(slotRows.at(row));
    info->setGhRegType(m_ghRegType);
    if (NavigationController *nav = navigationController())
        nav->pushViewController(info, true);
    else
        delete info;
}
