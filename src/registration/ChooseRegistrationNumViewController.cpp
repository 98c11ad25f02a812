#include "registration/ChooseRegistrationNumViewController.h"

#include "common/AttributeText.h"
#include "common/RequestScope.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Theme.h"
#include "registration/ChooseNumberCollectionViewCell.h"
#include "registration/InfoViewController.h"
#include "registration/models/ScheduleRules.h"
#include "registration/models/SlotList.h"
#include "service/KQConfigure.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>

ChooseRegistrationNumViewController::ChooseRegistrationNumViewController(QWidget *parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("ChooseRegistrationNumViewController"));
}

void ChooseRegistrationNumViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("选择就诊时段"));
    m_deptname = ScheduleRules::deptName(m_sch);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *head = new QWidget(this);
    head->setAutoFillBackground(true);
    Theme::fill(head, Theme::cellColor());
    auto *headLayout = new QVBoxLayout(head);
    headLayout->setContentsMargins(15, 10, 15, 10);
    headLayout->setSpacing(6);
    m_labelHosName = new QLabel(head);
    m_labelHosName->setObjectName(QStringLiteral("labelHosName"));
    int doctorStart = 0;
    const QString header = SlotList::header(m_sch, &doctorStart);
    AttributeText::setAttributedTextWithText(
        m_labelHosName, header, {0, doctorStart - 3, doctorStart},
        {Theme::emphasisTextColor(), Theme::themeColor(), Theme::emphasisTextColor()}, Theme::systemFont(13));
    headLayout->addWidget(m_labelHosName);

    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    m_labelDate = new QLabel(SlotList::gridDate(m_sch), head);
    m_labelDate->setObjectName(QStringLiteral("labelDate"));
    m_labelAmpm = new QLabel(ScheduleRules::ampmName(m_sch.ampm), head);
    m_labelAmpm->setObjectName(QStringLiteral("labelAmpm"));
    m_labelRegTitle = new QLabel(KQConfigure::configure(QStringLiteral("REGISTER_AMOUNT_DISP_CONTENT")), head);
    m_labelRegTitle->setObjectName(QStringLiteral("labelRegTitle"));
    m_labelRegfee = new QLabel(QString::number(SlotList::fee(m_sch), 'f', 2), head);
    m_labelRegfee->setObjectName(QStringLiteral("labelRegfee"));
    m_labelRegfee->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::feeAmountColor())));
    auto *labelUnit = new QLabel(QStringLiteral("元"), head);
    for (QLabel *label : {m_labelDate, m_labelAmpm, m_labelRegTitle, m_labelRegfee, labelUnit}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(Theme::systemFont(14));
    }
    line->addWidget(m_labelDate);
    line->addWidget(m_labelAmpm);
    line->addStretch(1);
    line->addWidget(m_labelRegTitle);
    line->addWidget(m_labelRegfee);
    line->addWidget(labelUnit);
    headLayout->addLayout(line);
    layout->addWidget(head);

    m_items = new QStandardItemModel(this);
    m_collectionView = new QListView(this);
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setViewMode(QListView::IconMode);
    m_collectionView->setFlow(QListView::LeftToRight);
    m_collectionView->setWrapping(true);
    m_collectionView->setResizeMode(QListView::Adjust);
    m_collectionView->setMovement(QListView::Static);
    m_collectionView->setUniformItemSizes(true);
    m_collectionView->setGridSize(ChooseNumberCollectionViewCell::itemSize() + QSize(10, 6));
    m_collectionView->setSpacing(0);
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setSelectionMode(QAbstractItemView::NoSelection);
    m_collectionView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_collectionView->setItemDelegate(new ChooseNumberCollectionViewCell(m_collectionView));
    m_collectionView->setModel(m_items);
    m_collectionView->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(m_collectionView, &QListView::clicked, this, [this](const QModelIndex &index) { chooseNumber(index.row()); });
    layout->addWidget(m_collectionView, 1);

    api().call<QJsonObject>(QStringLiteral("100708"), SlotList::requestArgs(m_sch), RequestScope::Errors::Silent)
        .busy()
        .success([this](const QJsonObject &answer) {
            m_numnoArray = SlotList::byNumber(answer.value(QStringLiteral("dataList")).toArray());
            m_items->clear();
            for (const QJsonObject &slot : m_numnoArray) {
                auto *item = new QStandardItem(SlotList::text(slot, "numId"));
                item->setData(SlotList::gridTimeText(slot), ChooseNumberCollectionViewCell::TimeRole);
                item->setEditable(false);
                m_items->appendRow(item);
            }
        });
}

void ChooseRegistrationNumViewController::chooseNumber(int index)
{
    if (index < 0 || index >= m_numnoArray.size())
        return;
    auto *info = new InfoViewController;
    info->setSch(m_sch);
    info->setNumberDic(m_numnoArray.at(index));
    info->setGhRegType(m_ghRegType);
    if (NavigationController *nav = navigationController())
        nav->pushViewController(info, true);
    else
        delete info;
}
