/*
 * Shows one prescription, fetched with request 101515, in a framed table whose header and footer
 * widgets carry the prescription's head and foot captions. viewDidLoad builds the frame, the table
 * and the caption labels. It fills them with the empty head and a lone "Rp" row, so the box has
 * its shape before any reply. It then sends psnId, actNumber and prescNo as they stand at that
 * moment. On success the drug list replaces m_drugs, the captions are refilled from it, and the
 * row model becomes 0 for "Rp" plus 1..n for the drugs. placeTable runs after each fill and on
 * every resize, sizing the frame from the drug count and the screen height.
 */
#include "health/PrescribeDetailViewController.h"

#include "common/RequestScope.h"
#include "core/Session.h"
#include "health/PrescribeTableViewCell.h"
#include "health/models/PrescriptionDetail.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The label is owned by parent and carries the given object name; grey picks the prescription
// caption colour, otherwise the ordinary text colour.
QLabel *caption(QWidget *parent, const char *name, TextStyle style, bool grey)
{
    QLabel *label = new PlainLabel(parent);
    label->setObjectName(QLatin1String(name));
    Theme::setTextStyle(label, style, grey ? Theme::prescriptionCaptionColor() : Theme::textColor());
    return label;
}

// A parentless one-pixel rule that the grid takes over; it divides the head from the drug rows and
// the drug rows from the foot.
QWidget *blackLine()
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    Theme::fill(line, Qt::black);
    return line;
}
} // namespace

// Each row value is an index: 0 is the "Rp" row, which answers only DisplayRole, and n ≥ 1 stands
// for m_drugs.at(n - 1). With two drugs the rows are {0, 1, 2}, and row 2 reads m_drugs.at(1).
// DisplayRole and LabelNameRole both give the drug's name.
PrescribeDetailViewController::PrescribeDetailViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent), m_rows([this](const int &row, int role) -> QVariant {
          if (row == 0)
              return role == Qt::DisplayRole ? QVariant(QStringLiteral("Rp")) : QVariant();
          const PrescriptionText::Drug drug = PrescriptionText::drug(m_drugs.at(row - 1));
          switch (role) {
          case Qt::DisplayRole:
          case PrescribeTableViewCell::LabelNameRole:
              return drug.labelName;
          case PrescribeTableViewCell::LabelAmountRole:
              return drug.labelAmount;
          case PrescribeTableViewCell::LabelTimesRole:
              return drug.labelTimes;
          default:
              return QVariant();
          }
      })
{
    setObjectName(QStringLiteral("PrescribeDetailViewController"));
}

void PrescribeDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("处方"));
    Theme::fill(this, Theme::backgroundColor());

    // The box shaped like the paper prescription: a hairline round the table.
    m_drugBox = new QFrame(this);
    m_drugBox->setObjectName(QStringLiteral("drugBox"));
    Theme::setBoxStyle(m_drugBox, Theme::cellColor(), Theme::hairlineColor());
    auto *boxLayout = new QVBoxLayout(m_drugBox);
    // The one-pixel margin keeps the table off the frame's hairline border, so the border stays
    // visible all round.
    boxLayout->setContentsMargins(1, 1, 1, 1);
    m_drugTable = new TableView(m_drugBox);
    m_drugTable->setObjectName(QStringLiteral("drugTable"));
    m_drugTable->setCellDelegate(new PrescribeTableViewCell);
    m_drugTable->setModel(&m_rows);
    Theme::fill(m_drugTable, Theme::cellColor());
    boxLayout->addWidget(m_drugTable);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_drugBox);
    // The stretch holds the box at the top, so a short prescription leaves empty space below it
    // instead of being stretched.
    layout->addStretch(1);

    // A header 70 pixels high: number and type on the first line, date and diagnosis on the
    // second, and a rule across both columns under them.
    auto *head = new QWidget;
    head->setFixedHeight(70);
    Theme::fill(head, Theme::cellColor());
    auto *headGrid = new QGridLayout(head);
    headGrid->setContentsMargins(10, 8, 10, 0);
    m_number = caption(head, "labelNumber", TextStyle::Caption, true);
    m_type = caption(head, "labelType", TextStyle::Caption, false);
    m_date = caption(head, "labelDate", TextStyle::Footnote, true);
    m_diagnosis = caption(head, "labelDiagnosis", TextStyle::Footnote, true);
    headGrid->addWidget(m_number, 0, 0);
    headGrid->addWidget(m_type, 0, 1);
    headGrid->addWidget(m_date, 1, 0);
    headGrid->addWidget(m_diagnosis, 1, 1);
    headGrid->addWidget(blackLine(), 2, 0, 1, 2);

    // A footer 90 pixels high: the rule first, the place across both columns, then doctor beside
    // pharmacist and fee type beside fee.
    auto *foot = new QWidget;
    foot->setFixedHeight(90);
    Theme::fill(foot, Theme::cellColor());
    auto *footGrid = new QGridLayout(foot);
    footGrid->setContentsMargins(10, 1, 10, 8);
    m_place = caption(foot, "labelPlace", TextStyle::Footnote, true);
    m_doctor = caption(foot, "labelDoctor", TextStyle::Footnote, true);
    m_pharmacist = caption(foot, "labelPharmacist", TextStyle::Footnote, true);
    m_feeType = caption(foot, "labelFeeType", TextStyle::Footnote, true);
    m_fee = caption(foot, "labelFee", TextStyle::Footnote, true);
    footGrid->addWidget(blackLine(), 0, 0, 1, 2);
    footGrid->addWidget(m_place, 1, 0, 1, 2);
    footGrid->addWidget(m_doctor, 2, 0);
    footGrid->addWidget(m_pharmacist, 2, 1);
    footGrid->addWidget(m_feeType, 3, 0);
    footGrid->addWidget(m_fee, 3, 1);

    m_drugTable->setTableHeaderView(head);
    m_drugTable->setTableFooterView(foot);
    // Until the reply arrives the head is empty and only the "Rp" row exists; on failure this is
    // what stays shown.
    showHead(PrescriptionText::emptyHead());
    m_rows.setRows({0});
    placeTable();

    // hosId goes out empty. The system code is dropped from its usual place and sent as "sysCode"
    // beside the arguments. Errors raise an alert, and the busy indicator covers the wait.
    api()
        .call<PrescriptionDetail>(QStringLiteral("101515"),
                                  {{QStringLiteral("psnId"), Session::psnId()},
                                   {QStringLiteral("hosId"), QStringLiteral("")},
                                   {QStringLiteral("actNumber"), m_actNumber},
                                   {QStringLiteral("prescNo"), m_prescNo}},
                                  RequestScope::Errors::Alert)
        .withoutSystemCode()
        .besideArgs({{QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))}})
        .busy()
        .success([this](const PrescriptionDetail &prescription) {
            // The drugs are stored before the rows are set, because the row data function reads
            // m_drugs; new rows over the old list could index past its end.
            m_drugs = prescription.drugs;
            showHead(PrescriptionText::head(m_drugs));
            // Three drugs give rows {0, 1, 2, 3}: "Rp" followed by one row per drug.
            QList<int> rows{0};
            for (int i = 1; i <= m_drugs.size(); ++i)
                rows << i;
            m_rows.setRows(rows);
            placeTable();
        });
}

// All nine labels are written through their pointers, so this may only run after viewDidLoad has
// created them.
void PrescribeDetailViewController::showHead(const PrescriptionText::Head &head)
{
    m_number->setText(head.number);
    m_type->setText(head.type);
    m_date->setText(head.date);
    m_diagnosis->setText(head.diagnosis);
    m_place->setText(head.place);
    m_doctor->setText(head.doctor);
    m_pharmacist->setText(head.pharmacist);
    m_feeType->setText(head.feeType);
    m_fee->setText(head.fee);
}

// The labels are dereferenced directly, so this is valid only once viewDidLoad has run.
QStringList PrescribeDetailViewController::headAndFootTexts() const
{
    return {m_number->text(), m_type->text(),       m_date->text(),    m_diagnosis->text(), m_place->text(),
            m_doctor->text(), m_pharmacist->text(), m_feeType->text(), m_fee->text()};
}

// The frame's height limit depends on this screen's height, so every resize refits it.
void PrescribeDetailViewController::resizeEvent(QResizeEvent *event)
{
    BaseViewController::resizeEvent(event);
    placeTable();
}

void PrescribeDetailViewController::placeTable()
{
    // A resize can arrive before viewDidLoad builds the table. The height passed on is the screen
    // height less the 10-pixel layout margins top and bottom, floored at 0; a 600-pixel screen
    // offers 580.
    if (!m_drugTable)
        return;
    // A short prescription gets a short box; a long one scrolls inside the screen.
    m_drugBox->setFixedHeight(PrescriptionText::tableHeight(int(m_drugs.size()), std::max(0, height() - 20)));
}
