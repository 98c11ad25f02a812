/*
 * Builds the visit-rating page and keeps one EvaluationForm as the source of every choice: the two
 * table models read their check states from it, and taps change it and then refresh the tables. On
 * load the page is locked and asks 101802 for the stored evaluation. It shows that evaluation, and
 * only while the visit may still be rated does it unlock the page and add 提交 once. Submitting
 * first asks the form for a refusal, then sends 101801, then locks the page and closes it after a
 * short delay.
 */
#include "messages/EvaluateViewController.h"

#include "common/RequestScope.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "messages/DiscontentTableViewCell.h"
#include "messages/EvaluateTableViewCell.h"
#include "platform/foundation/Dispatch.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/models/RegistrationRecordRules.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Each choice row is 44 points, and a table is fixed at its row count times 44 with no scrolling;
// the four level rows make 176 points.
constexpr int kChoiceRowHeight = 44;
constexpr int kSuccessDelayMs = 600;

// The dashed line under the visit block.
QPixmap dottedLine(int width)
{
    // The pixmap is one pixel high and transparent, so only the dashes drawn on it show.
    QPixmap line(width, 1);
    line.fill(Qt::transparent);
    QPainter painter(&line);
    QPen pen(Theme::emphasisTextColor(), 1);
    pen.setCapStyle(Qt::RoundCap);
    // With a pen one point wide, this gives dashes of 4 points and gaps of 2.
    pen.setDashPattern({4, 2});
    painter.setPen(pen);
    painter.drawLine(0, 0, width, 0);
    return line;
}

// Wires a model and its row delegate into a table that is tall enough to show every row at once.
TableView *choiceTable(QWidget *parent, const QString &name, SectionedListModel *model, TableCellDelegate *cell,
                       int rows)
{
    auto *table = new TableView(parent);
    table->setObjectName(name);
    table->setCellDelegate(cell);
    table->setModel(model);
    table->listView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFixedHeight(rows * kChoiceRowHeight);
    return table;
}

} // namespace

EvaluateViewController::EvaluateViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent), m_levels([this](const int &row, int role) -> QVariant {
          if (role == Qt::DisplayRole)
              return EvaluationForm::levels().value(row);
          if (role == Qt::CheckStateRole)
              return m_form.level() == row ? Qt::Checked : Qt::Unchecked;
          return QVariant();
      }),
      m_reasons([this](const int &row, int role) -> QVariant {
          if (role == Qt::DisplayRole)
              return EvaluationForm::reasons().value(row);
          if (role == Qt::CheckStateRole)
              return m_form.isReasonChosen(row) ? Qt::Checked : Qt::Unchecked;
          return QVariant();
      })
{
    setObjectName(QStringLiteral("EvaluateViewController"));
}

QString EvaluateViewController::numId(const SingleRegistration &record, const HospitalParameters &parameters)
{
    // An ORDER_SOURCE parameter of 1 picks the hospital's own order number; any other value picks
    // the record's orderId.
    return parameters.number(QStringLiteral("ORDER_SOURCE")) == 1 ? record.hosOrderId : record.orderId;
}

bool EvaluateViewController::mayEvaluate(const SingleRegistration &record)
{
    // "1" (also what an absent flag reads) means the visit has been rated, as the records cell shows it.
    return IntegerValue::of(RegistrationRecordRules::ifAlreadyEvaluate(record)) == 0;
}

void EvaluateViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("满意度评价"));
    // This reads m_record, so the record must be set before the view loads. Both the lookup and
    // the submission send this number.
    m_numId = numId(m_record, HospitalParameters(KQConfigure::parameters(m_record.hosId)));
    Theme::fill(this, Theme::backgroundColor());

    QWidget *content = ScrollContent::fill(this, QStringLiteral("ScrollView"));

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    column->addWidget(buildVisitBlock(content));

    // There are four fixed levels, rows 0 to 3, and each row is an index into
    // EvaluationForm::levels().
    const QList<int> levelRows{0, 1, 2, 3};
    m_levels.setRows(levelRows);
    m_tableView1 = choiceTable(content, QStringLiteral("TableView1"), &m_levels, new EvaluateTableViewCell(this),
                               int(levelRows.size()));
    column->addSpacing(10);
    column->addWidget(m_tableView1);

    // The reasons block starts hidden; refreshChoices shows it only while the chosen level is the
    // dissatisfied one.
    m_viewContainDiscontent = new QWidget(content);
    m_viewContainDiscontent->setObjectName(QStringLiteral("viewContainDiscontent"));
    auto *discontent = new QVBoxLayout(m_viewContainDiscontent);
    discontent->setContentsMargins(0, Theme::blockGap(), 0, 0);
    discontent->setSpacing(0);
    QLabel *reasonsCaption = new PlainLabel(QStringLiteral("不满意的原因（可多选）"), m_viewContainDiscontent);
    reasonsCaption->setFont(Theme::font(TextStyle::Caption));
    reasonsCaption->setContentsMargins(Theme::sideMargins(0, 6));
    discontent->addWidget(reasonsCaption);
    QList<int> reasonRows;
    // There is one row per reason the form knows, so this table grows with that list.
    for (int row = 0; row < EvaluationForm::reasons().size(); ++row)
        reasonRows << row;
    m_reasons.setRows(reasonRows);
    m_tableView2 = choiceTable(m_viewContainDiscontent, QStringLiteral("TableView2"), &m_reasons,
                               new DiscontentTableViewCell(this), int(reasonRows.size()));
    discontent->addWidget(m_tableView2);
    m_viewContainDiscontent->hide();
    column->addWidget(m_viewContainDiscontent);

    auto *texts = new QWidget(content);
    texts->setObjectName(QStringLiteral("viewContainTextView"));
    auto *textColumn = new QVBoxLayout(texts);
    textColumn->setContentsMargins(Theme::sideMargins(10, 0));
    textColumn->setSpacing(6);
    // Each call appends a caption and then its box to the layout of texts, in this order.
    m_textView = addTextBox(texts, QStringLiteral("TextView"), QStringLiteral("其他建议"));
    m_textView1 = addTextBox(texts, QStringLiteral("TextView1"), QStringLiteral("您满意的医生"));
    m_textView2 = addTextBox(texts, QStringLiteral("TextView2"), QStringLiteral("您不满意的医生"));
    column->addWidget(texts);
    column->addStretch(1);

    // Taps go to the form through these handlers, which ignore them while the page is not
    // editable.
    connect(m_tableView1, &TableView::rowTapped, this, [this](int, int row) { levelTapped(row); });
    connect(m_tableView2, &TableView::rowTapped, this, [this](int, int row) { reasonTapped(row); });

    // Nothing is evaluated until the stored evaluation is known: 提交 comes with it.
    setEditable(false);

    // The lookup is silent. If it fails, nothing here unlocks the page or adds 提交, so the page
    // stays read-only.
    api()
        .call<StoredEvaluation>(QStringLiteral("101802"),
                                {{QStringLiteral("numId"), m_numId},
                                 {QStringLiteral("psnId"), Session::psnId()},
                                 {QStringLiteral("hosId"), m_record.hosId}},
                                RequestScope::Errors::Silent)
        .busy()
        .success([this](const StoredEvaluation &stored) { showStored(stored); });
}

QWidget *EvaluateViewController::buildVisitBlock(QWidget *parent)
{
    auto *block = new QWidget(parent);
    block->setObjectName(QStringLiteral("viewContainDoc"));
    Theme::fill(block, Theme::cellColor());
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(Theme::sideMargins(10, 10));
    layout->setSpacing(6);
    // Each line joins a caption and the record's value in one label, and adds it to the block in
    // call order.
    const auto line = [block, layout](const QString &name, const QString &caption, const QString &value) {
        QLabel *label = new PlainLabel(caption + value, block);
        label->setObjectName(name);
        label->setFont(Theme::font(TextStyle::Body));
        layout->addWidget(label);
    };
    line(QStringLiteral("labelHosName"), QStringLiteral("就诊医院："), m_record.hosName);
    line(QStringLiteral("labelDeptName"), QStringLiteral("就诊科室："), m_record.deptName);
    QLabel *dots = new PlainLabel(block);
    dots->setObjectName(QStringLiteral("imageViewDottedLine"));
    dots->setPixmap(dottedLine(304));
    layout->addWidget(dots);
    line(QStringLiteral("labelDocName"), QStringLiteral("就诊医生："), m_record.docName);
    return block;
}

// The parent must already have a layout, because the caption and then the box are appended to it.
QPlainTextEdit *EvaluateViewController::addTextBox(QWidget *parent, const QString &name, const QString &caption)
{
    QLabel *label = new PlainLabel(caption, parent);
    label->setFont(Theme::font(TextStyle::Caption));
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setFont(Theme::font(TextStyle::Body));
    box->setFixedHeight(70);
    Theme::setBoxStyle(box, Theme::cellColor(), Theme::answerBorderColor());
    parent->layout()->addWidget(label);
    parent->layout()->addWidget(box);
    return box;
}

void EvaluateViewController::levelTapped(int row)
{
    // A tap that comes before the stored evaluation arrives, or on a visit already rated, changes
    // nothing.
    if (!m_editable)
        return;
    m_form.chooseLevel(row);
    refreshChoices();
}

void EvaluateViewController::reasonTapped(int row)
{
    if (!m_editable)
        return;
    m_form.toggleReason(row);
    refreshChoices();
}

void EvaluateViewController::refreshChoices()
{
    // Setting the same rows again is how the tables re-read their check states from the form.
    m_levels.setRows(m_levels.rows());
    m_reasons.setRows(m_reasons.rows());
    // The reasons block is shown only while the chosen level is kDissatisfied.
    m_viewContainDiscontent->setVisible(m_form.level() == EvaluationForm::kDissatisfied);
}

void EvaluateViewController::setEditable(bool editable)
{
    m_editable = editable;
    // The choice tables have no read-only state of their own; m_editable guards their taps
    // instead.
    for (QPlainTextEdit *box : {m_textView, m_textView1, m_textView2})
        box->setReadOnly(!editable);
}

void EvaluateViewController::showStored(const StoredEvaluation &stored)
{
    // A stored evaluation is shown whether or not it may still be changed.
    const bool may = mayEvaluate(m_record);
    // Starting from an empty form keeps choices from an earlier answer from carrying over.
    m_form = EvaluationForm();
    m_form.applyStored(stored);
    refreshChoices();
    m_textView->setPlainText(stored.otherSuggestions);
    m_textView1->setPlainText(stored.satisfyDoc);
    m_textView2->setPlainText(stored.unsatisfyDoc);
    setEditable(may);
    // The button is added only once. A visit that may not be rated gets none, and a later answer
    // finds the button already there.
    if (!may || !navigationItem()->rightBarButtonItems().isEmpty())
        return;
    auto *send = new BarButtonItem(QStringLiteral("提交"), this);
    send->setObjectName(QStringLiteral("submitButton"));
    send->setStyle(BarButtonItem::Style::Bordered);
    connect(send, &BarButtonItem::triggered, this, &EvaluateViewController::submit);
    navigationItem()->setRightBarButtonItem(send);
}

void EvaluateViewController::submit()
{
    endEditing();
    // If the form gives a refusal text, it is alerted and nothing is sent.
    if (const auto refusal = m_form.refusal()) {
        alert(*refusal);
        return;
    }
    // Errors are alerted here, unlike in the lookup. The stored evaluation is not read again after
    // sending.
    api()
        .call(QStringLiteral("101801"),
              {{QStringLiteral("hosId"), m_record.hosId},
               {QStringLiteral("psnId"), Session::psnId()},
               {QStringLiteral("numId"), m_numId},
               {QStringLiteral("rateVisit"), m_form.rateVisit()},
               {QStringLiteral("rateInfoList"), m_form.rateInfoList()},
               {QStringLiteral("otherSuggestions"), m_textView->toPlainText()},
               {QStringLiteral("satisfyDoc"), m_textView1->toPlainText()},
               {QStringLiteral("unsatisfyDoc"), m_textView2->toPlainText()}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .submits()
        .success([this] {
            // Read-only at once: nothing is left to send while the thanks wait.
            setEditable(false);
            navigationItem()->setRightBarButtonItem(nullptr);
            // The success alert and the close wait 600 ms after the reply.
            Dispatch::after(kSuccessDelayMs, this, [this] { alertThenClose(QStringLiteral("评价成功")); });
        });
}
