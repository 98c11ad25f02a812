/*
 * Shows the numbers of one schedule as a wrapping grid. The base class builds the head and asks
 * for the slots once, and this class adds a line with date, half-day, fee title and fee, then the
 * grid. The answer is kept in m_numnoArray in the order answer.byNumber() gives, and it is
 * mirrored item for item into m_items. A model row therefore equals the array index, which
 * chooseNumber uses to open the confirm screen for that slot.
 */
#include "registration/ChooseRegistrationNumViewController.h"

#include "core/KQConfigure.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"
#include "registration/ChooseNumberCollectionViewCell.h"
#include "registration/models/ScheduleRules.h"
#include "registration/models/SlotList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>

ChooseRegistrationNumViewController::ChooseRegistrationNumViewController(QWidget *parent)
    : ChooseSlotViewController(QStringLiteral("labelHosName"), TextStyle::Note, parent)
{
    setObjectName(QStringLiteral("ChooseRegistrationNumViewController"));
}

void ChooseRegistrationNumViewController::viewDidLoad()
{
    // The base call comes first because head() and headLayout() are null until it has run.
    ChooseSlotViewController::viewDidLoad();
    QWidget *head = this->head();

    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    m_labelDate = new PlainLabel(SlotList::gridDate(sch()), head);
    m_labelDate->setObjectName(QStringLiteral("labelDate"));
    m_labelAmpm = new PlainLabel(ScheduleRules::ampmName(sch().ampm), head);
    m_labelAmpm->setObjectName(QStringLiteral("labelAmpm"));
    m_labelRegTitle = new PlainLabel(KQConfigure::configure(QStringLiteral("REGISTER_AMOUNT_DISP_CONTENT")), head);
    m_labelRegTitle->setObjectName(QStringLiteral("labelRegTitle"));
    // A fee without a value leaves the fee label empty.
    const std::optional<QString> fee = SlotList::feeText(sch());
    m_labelRegfee = new PlainLabel(fee.value_or(QString()), head);
    m_labelRegfee->setObjectName(QStringLiteral("labelRegfee"));
    Theme::setTextColor(m_labelRegfee, Theme::feeAmountColor());
    QLabel *labelUnit = new PlainLabel(QStringLiteral("元"), head);
    // A fee that is no amount shows none, not even its unit.
    labelUnit->setVisible(fee.has_value());
    // All five labels share plain-text format, so the configured and server strings are never read
    // as rich text, and the Caption font.
    for (QLabel *label : {m_labelDate, m_labelAmpm, m_labelRegTitle, m_labelRegfee, labelUnit}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(Theme::font(TextStyle::Caption));
    }
    line->addWidget(m_labelDate);
    line->addWidget(m_labelAmpm);
    // The stretch keeps date and half-day at the left and pushes title, fee and unit to the right
    // edge.
    line->addStretch(1);
    line->addWidget(m_labelRegTitle);
    line->addWidget(m_labelRegfee);
    line->addWidget(labelUnit);
    headLayout()->addLayout(line);

    m_items = new QStandardItemModel(this);
    m_collectionView = new QListView(this);
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setViewMode(QListView::IconMode);
    m_collectionView->setFlow(QListView::LeftToRight);
    m_collectionView->setWrapping(true);
    m_collectionView->setResizeMode(QListView::Adjust);
    m_collectionView->setMovement(QListView::Static);
    m_collectionView->setUniformItemSizes(true);
    // Each grid cell is 10 px wider and 6 px taller than itemSize, 110x70.
    m_collectionView->setGridSize(ChooseNumberCollectionViewCell::itemSize() + QSize(10, 6));
    m_collectionView->setSpacing(0);
    m_collectionView->setFrameShape(QFrame::NoFrame);
    // With no selection and no editing, a click only emits clicked, which picks the number.
    m_collectionView->setSelectionMode(QAbstractItemView::NoSelection);
    m_collectionView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_collectionView->setItemDelegate(new ChooseNumberCollectionViewCell(m_collectionView));
    m_collectionView->setModel(m_items);
    m_collectionView->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // index.row() doubles as the m_numnoArray index because items are appended in array order.
    connect(m_collectionView, &QListView::clicked, this,
            [this](const QModelIndex &index) { chooseNumber(index.row()); });
    screenLayout()->addWidget(m_collectionView, 1);

    askSlots([this](const SlotList &answer) {
        m_numnoArray = answer.byNumber();
        // Clearing first keeps m_items exactly one item per entry of m_numnoArray.
        m_items->clear();
        for (const ScheduleSlot &slot : m_numnoArray) {
            // The item shows numId, and its time text travels under TimeRole to the delegate.
            auto *item = new QStandardItem(slot.numId);
            item->setData(slot.gridTimeText(), ChooseNumberCollectionViewCell::TimeRole);
            item->setEditable(false);
            m_items->appendRow(item);
        }
    });
}

void ChooseRegistrationNumViewController::chooseNumber(int index)
{
    // Before the answer arrives the array is empty, so any click returns here.
    if (index < 0 || index >= m_numnoArray.size())
        return;
    openConfirm(m_numnoArray.at(index));
}
