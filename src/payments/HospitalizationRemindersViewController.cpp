/*
 * Shows one dunning notice in two blocks. The first holds the amount due over a dashed rule, a
 * deadline line and four costs; the second holds patient and stay details. viewDidLoad builds
 * every value label empty, each with an object name, and then asks 102203 for the notice. The
 * success handler finds the labels again by those names through label() and fills them. The day
 * and the inpatient number come from setDic and setCardNumber, which are called before the screen
 * loads.
 */
#include "payments/HospitalizationRemindersViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "payments/DashedRule.h"
#include "payments/models/RemindersModel.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A named box in the cell colour. WA_StyledBackground lets a plain QWidget paint its styled
// background.
QWidget *block(QWidget *parent, const QString &name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setAttribute(Qt::WA_StyledBackground);
    Theme::setBoxStyle(widget, Theme::cellColor());
    return widget;
}

// A caption for the left column, in the secondary text colour.
QLabel *captionLabel(QWidget *parent, const QString &text)
{
    QLabel *label = new PlainLabel(text, parent);
    Theme::setTextStyle(label, TextStyle::Caption, Theme::secondaryTextColor());
    return label;
}

} // namespace

HospitalizationRemindersViewController::HospitalizationRemindersViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("HospitalizationRemindersViewController"));
}

// Finds a value label by object name and gives nullptr when no child has that name, so every name
// used in the success handler must match one given in viewDidLoad.
QLabel *HospitalizationRemindersViewController::label(const QString &name) const
{
    return findChild<QLabel *>(name);
}

void HospitalizationRemindersViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("催款单明细"));

    QWidget *content = ScrollContent::fill(this, QStringLiteral("noticeScroll"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 10, 0, 20);
    column->setSpacing(10);

    // Value labels start empty and are found later by the name given here; style and colour vary
    // per use.
    auto valueLabel = [](QWidget *parent, const char *name, TextStyle style, const QColor &color) {
        QLabel *label = new PlainLabel(parent);
        label->setObjectName(QString::fromLatin1(name));
        Theme::setTextStyle(label, style, color);
        return label;
    };

    // The payment asked for over the dashed rule (57 from the block's top), then the costs.
    m_viewTotalFee = block(content, QStringLiteral("viewTotalFee"));
    auto *feeColumn = new QVBoxLayout(m_viewTotalFee);
    feeColumn->setContentsMargins(0, 0, 0, 10);
    feeColumn->setSpacing(0);
    auto *top = new QWidget(m_viewTotalFee);
    top->setFixedHeight(57);
    auto *topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(Theme::sideMargins());
    topRow->addWidget(captionLabel(top, QStringLiteral("需补缴金额（元）")));
    topRow->addStretch(1);
    topRow->addWidget(valueLabel(top, "lblTemporaryPay", TextStyle::Amount, Theme::feeAmountColor()));
    feeColumn->addWidget(top);
    feeColumn->addWidget(new DashedRule(m_viewTotalFee));
    auto *deadline = valueLabel(m_viewTotalFee, "lblDeadline", TextStyle::Caption, Theme::textColor());
    deadline->setContentsMargins(Theme::sideMargins(10, 4));
    deadline->setWordWrap(true);
    feeColumn->addWidget(deadline);
    // Four cost rows, each with a caption on the left and a right-aligned value on the right, in
    // the order of costRows.
    auto *costs = new QGridLayout;
    costs->setContentsMargins(Theme::sideMargins());
    costs->setVerticalSpacing(8);
    // Each pair is an object name and a caption; the names are the ones the success handler fills.
    const QPair<const char *, QString> costRows[] = {{"lblTotalCost", QStringLiteral("总费用")},
                                                     {"lblMedicareCost", QStringLiteral("医保费用")},
                                                     {"lblPayableCost", QStringLiteral("自付费用")},
                                                     {"lblPrepaidCost", QStringLiteral("预交金")}};
    int row = 0;
    for (const auto &cost : costRows) {
        costs->addWidget(captionLabel(m_viewTotalFee, cost.second), row, 0);
        QLabel *value = valueLabel(m_viewTotalFee, cost.first, TextStyle::Caption, Theme::textColor());
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        costs->addWidget(value, row++, 1);
    }
    feeColumn->addLayout(costs);
    column->addWidget(m_viewTotalFee);

    QWidget *patient = block(content, QStringLiteral("viewPatient"));
    auto *grid = new QGridLayout(patient);
    grid->setContentsMargins(Theme::sideMargins(12, 12));
    grid->setVerticalSpacing(10);
    const QPair<const char *, QString> patientRows[] = {
        {"lblPatName", QStringLiteral("姓名")},       {"lblHosName", QStringLiteral("医院")},
        {"lblHospitalId", QStringLiteral("住院号")},  {"lblSickroom", QStringLiteral("病区")},
        {"lblBedNo", QStringLiteral("床号")},         {"lblPayState", QStringLiteral("缴费状态")},
        {"lblCreateDate", QStringLiteral("催款时间")}};
    // Row numbering restarts for the patient grid.
    row = 0;
    for (const auto &entry : patientRows) {
        grid->addWidget(captionLabel(patient, entry.second), row, 0);
        QLabel *value = valueLabel(patient, entry.first, TextStyle::Caption, Theme::textColor());
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, row++, 1);
    }
    column->addWidget(patient);
    column->addStretch(1);

    // The notice is asked for the chosen hospital, the day and the signed-in person; hospitalId is
    // sent only when an inpatient number was given.
    QJsonObject args{{QStringLiteral("hosId"), ChosenHospital::hosId()},
                     {QStringLiteral("costDay"), m_dic.day},
                     {QStringLiteral("idCard"), Session::idCard()},
                     {QStringLiteral("patName"), Session::realName()}};
    if (!m_cardNumber.isEmpty())
        args.insert(QStringLiteral("hospitalId"), m_cardNumber);
    // Errors use the Silent scope here, while the sheet detail screen uses Alert.
    api()
        .call<RemindersModel>(QStringLiteral("102203"), args, RequestScope::Errors::Silent)
        // The notice names no day: it is told by the sum its row showed.
        .asking({{QStringLiteral("temporaryPay"), m_dic.cost}})
        .busy()
        .success([this](const RemindersModel &notice) {
            // Amounts and dates arrive already formatted by the notice model; the deadline is
            // shown after a fixed caption.
            label(QStringLiteral("lblTemporaryPay"))->setText(notice.temporaryPayText());
            label(QStringLiteral("lblDeadline"))->setText(QStringLiteral("费用情况%1").arg(notice.deadlineText()));
            label(QStringLiteral("lblTotalCost"))->setText(notice.totalCostText());
            label(QStringLiteral("lblMedicareCost"))->setText(notice.medicareCostText());
            label(QStringLiteral("lblPayableCost"))->setText(notice.payableCostText());
            label(QStringLiteral("lblPrepaidCost"))->setText(notice.prepaidCostText());
            // The name comes from the session and the inpatient number from this screen, not from
            // the notice, and the payment state is always the same fixed text.
            label(QStringLiteral("lblPatName"))->setText(Session::realName());
            label(QStringLiteral("lblHosName"))->setText(notice.hosName);
            label(QStringLiteral("lblHospitalId"))->setText(m_cardNumber);
            label(QStringLiteral("lblSickroom"))->setText(notice.sickRoom);
            label(QStringLiteral("lblBedNo"))->setText(notice.bedNo);
            label(QStringLiteral("lblPayState"))->setText(QStringLiteral("未付费"));
            label(QStringLiteral("lblCreateDate"))->setText(notice.createDateText());
        });
}
