/*
 * Shows the time slots of one schedule as a list. The base class builds the head and asks for the
 * slots once, and this class adds the date and a three-coloured fee line, then a table whose model
 * holds the answer's slots in answer order. A tapped row's index picks the slot from that same
 * model for the confirm screen.
 */
#include "registration/ChooseRegistrationTimeViewController.h"

#include "common/AttributeText.h"
#include "core/KQConfigure.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include <QLabel>
#include <QVBoxLayout>

ChooseRegistrationTimeViewController::ChooseRegistrationTimeViewController(QWidget *parent)
    : ChooseSlotViewController(QStringLiteral("labelDeptAndDoc"), TextStyle::Caption, parent)
{
    setObjectName(QStringLiteral("ChooseRegistrationTimeViewController"));
}

void ChooseRegistrationTimeViewController::viewDidLoad()
{
    ChooseSlotViewController::viewDidLoad();
    QWidget *head = this->head();

    m_labelDate = new PlainLabel(SlotList::listDate(sch()), head);
    m_labelDate->setObjectName(QStringLiteral("labelDate"));
    m_labelDate->setTextFormat(Qt::PlainText);
    m_labelDate->setFont(Theme::font(TextStyle::Caption));
    headLayout()->addWidget(m_labelDate);

    m_labelFee = new PlainLabel(head);
    m_labelFee->setObjectName(QStringLiteral("labelFee"));
    const QString fee =
        SlotList::listFeeLine(KQConfigure::configure(QStringLiteral("REGISTER_AMOUNT_DISP_CONTENT")), sch());
    // The three positions are paired in order with the three colours, and the last position is the
    // fee line's final character.
    AttributeText::setAttributedTextWithText(
        m_labelFee, fee, {0, 6, int(fee.size()) - 1},
        {Theme::emphasisTextColor(), Theme::feeAmountColor(), Theme::emphasisTextColor()},
        Theme::font(TextStyle::Caption));
    headLayout()->addWidget(m_labelFee);

    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new RegistrationTimeTableViewCell);
    m_tableView->setModel(&m_rows);
    // Only the row is used, because the slots are set as one flat list by setRows.
    connect(m_tableView, &TableView::rowTapped, this, [this](int, int row) { chooseTime(row); });
    screenLayout()->addWidget(m_tableView, 1);

    // Each answer replaces all rows with dataList, unchanged in order.
    askSlots([this](const SlotList &answer) { m_rows.setRows(answer.dataList); });
}

void ChooseRegistrationTimeViewController::chooseTime(int row)
{
    // The rows are copied once, then bounds-checked, so out-of-range taps do nothing.
    const QList<ScheduleSlot> slotRows = m_rows.rows();
    if (row < 0 || row >= slotRows.size())
        return;
    openConfirm(slotRows.at(row));
}
