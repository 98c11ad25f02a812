/*
 * Shows one satisfaction questionnaire. It requests the questions for the chosen hospital, the
 * display type, the person and today's date, then flattens them into m_arrQuestion. Each question
 * becomes a section widget with an optional header, option cells and an optional free-text footer.
 * Choices live in the cells, kept in m_cells with the same index as m_arrQuestion. Free text is
 * written back into m_arrQuestion through the footer delegate. submit turns both into records,
 * refuses when SurveyForm reports an unanswered question, and sends. The submit item stays
 * disabled until the questions arrive and again after a successful send.
 */
#include "messages/FollowCenterDetailViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "messages/FollowCenterAnwserTableFooterView.h"
#include "messages/FollowCenterAnwserTableHeaderView.h"
#include "messages/FollowCenterAnwserTableViewCell.h"
#include "messages/models/SurveyForm.h"
#include "messages/models/Survey.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
// How long, in milliseconds, the toast naming an unanswered question stays up: 3000, which is
// three seconds.
constexpr int kMandatoryToastMs = 3000;
} // namespace

FollowCenterDetailViewController::FollowCenterDetailViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("FollowCenterDetailViewController"));
}

void FollowCenterDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Theme::fill(this, Theme::backgroundColor());
    m_content = ScrollContent::fill(this, QStringLiteral("tableview"));
    m_sections = new QVBoxLayout(m_content);
    m_sections->setContentsMargins(0, 0, 0, 16);
    m_sections->setSpacing(10);
    // This stretch always stays last. showQuestions inserts each section at count() - 1, just
    // before it, so the sections stack at the top.
    m_sections->addStretch(1);

    m_submitItem = new BarButtonItem(QStringLiteral("提交"), this);
    m_submitItem->setObjectName(QStringLiteral("submitButton"));
    // Nothing can be sent before the questions have arrived: an empty survey is no answer.
    m_submitItem->setEnabled(false);
    connect(m_submitItem, &BarButtonItem::triggered, this, &FollowCenterDetailViewController::submit);
    navigationItem()->setRightBarButtonItem(m_submitItem);
    // The load comes last because its success handler uses m_submitItem and m_sections, which must
    // already exist.
    loadData();
}

void FollowCenterDetailViewController::loadData()
{
    // The success handler runs only when the request succeeds. If it fails, no questions are shown
    // and the submit item stays disabled.
    api()
        .call<Survey>(QStringLiteral("102801"),
                      {{QStringLiteral("hosId"), ChosenHospital::hosId()},
                       {QStringLiteral("displayType"), m_displayType},
                       {QStringLiteral("psnId"), Session::psnId()},
                       {QStringLiteral("queryDate"), Clock::now().toString(QStringLiteral("yyyy-MM-dd"))}},
                      RequestScope::Errors::Silent)
        .busy()
        .success([this](const Survey &answer) {
            // From here on, a question's index in m_arrQuestion is its section number for cells,
            // footers and records.
            m_arrQuestion = SurveyForm::flatten(answer);
            showQuestions();
            m_submitItem->setEnabled(true);
        });
}

void FollowCenterDetailViewController::showQuestions()
{
    // Rebuilt from empty so that m_cells[section] lines up with m_arrQuestion[section].
    m_cells.clear();
    for (int section = 0; section < m_arrQuestion.size(); ++section) {
        const SurveyQuestion &question = m_arrQuestion.at(section);
        const int type = question.type;
        auto *block = new QWidget(m_content);
        block->setObjectName(QStringLiteral("section%1").arg(section));
        Theme::fill(block, Theme::cellColor());
        auto *column = new QVBoxLayout(block);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // A free-text question has no header: its text stands above the box.
        if (type != SurveyForm::FreeText) {
            auto *header = new FollowCenterAnwserTableHeaderView(block);
            header->setQuestion(question.question);
            header->setCategory(question.content);
            column->addWidget(header);
        }
        QList<FollowCenterAnwserTableViewCell *> cells;
        const QList<SurveyOption> options = SurveyForm::rowOptions(question);
        for (int row = 0; row < options.size(); ++row) {
            auto *cell =
                new FollowCenterAnwserTableViewCell(options.at(row).content, SurveyForm::isMultiple(question), block);
            // section and row are captured by value, so each cell reports its own position even
            // after the loops move on.
            connect(cell, &FollowCenterAnwserTableViewCell::tapped, this,
                    [this, section, row] { rowTapped(section, row); });
            column->addWidget(cell);
            cells << cell;
        }
        // Rows chosen in an earlier answer come back selected, so reopening the survey shows the
        // previous choices.
        for (int row : SurveyForm::earlierRows(question))
            cells.at(row)->setSelected(true);
        // A section with no options still adds an empty list, which keeps the indices lined up.
        m_cells << cells;
        if (SurveyForm::hasFreeText(question)) {
            auto *footer = new FollowCenterAnwserTableFooterView(block);
            // The top line is shown only for free-text-type questions, because they have no header
            // above them.
            footer->setLabel(SurveyForm::freeTextLabel(question), type == SurveyForm::FreeText);
            // setText blocks signals, so filling in the saved other_value does not echo back
            // through the delegate.
            footer->setText(question.values.other_value);
            footer->setSection(section);
            footer->setDelegate(this);
            column->addWidget(footer);
        }
        // Inserted just before the trailing stretch, so sections appear in question order.
        m_sections->insertWidget(m_sections->count() - 1, block);
    }
}

void FollowCenterDetailViewController::rowTapped(int section, int row)
{
    // value() returns an empty list for an unknown section, so the row check below then returns.
    const QList<FollowCenterAnwserTableViewCell *> cells = m_cells.value(section);
    if (row < 0 || row >= cells.size())
        return;
    FollowCenterAnwserTableViewCell *cell = cells.at(row);
    // The tap toggles. In a single choice with row 1 chosen, tapping row 2 gives select true,
    // clears every row, then chooses row 2. Tapping row 1 again gives select false and clears only
    // that row, leaving the section with no choice.
    const bool select = !cell->isSelected();
    // A single choice keeps one row of its section.
    if (select && !SurveyForm::isMultiple(m_arrQuestion.at(section)))
        for (FollowCenterAnwserTableViewCell *other : cells)
            other->setSelected(false);
    cell->setSelected(select);
}

QList<int> FollowCenterDetailViewController::selectedRows(int section) const
{
    QList<int> rows;
    const QList<FollowCenterAnwserTableViewCell *> cells = m_cells.value(section);
    // Returns row indices in ascending order; the list is empty when nothing is chosen or the
    // section is unknown.
    for (int row = 0; row < cells.size(); ++row)
        if (cells.at(row)->isSelected())
            rows << row;
    return rows;
}

void FollowCenterDetailViewController::FooterTextViewDidChangeAtSection(int section, QPlainTextEdit *textView)
{
    // The question is replaced by a copy that carries the new text, so records() sees the latest
    // free text.
    if (section >= 0 && section < m_arrQuestion.size())
        m_arrQuestion[section] = SurveyForm::withOtherValue(m_arrQuestion.at(section), textView->toPlainText());
}

QJsonArray FollowCenterDetailViewController::records() const
{
    // Person data and the time are read at each call, so every record is built for the moment of
    // submitting.
    const SurveyForm::Person person{Session::psnId(), Session::realName(), m_displayType};
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs());
    QJsonArray list;
    for (int section = 0; section < m_arrQuestion.size(); ++section)
        list.append(SurveyForm::record(m_arrQuestion.at(section), selectedRows(section), person, now));
    return list;
}

void FollowCenterDetailViewController::submit()
{
    endEditing();
    // The item is disabled before the questions arrive and after a successful send, so a direct
    // call to submit does nothing at those times.
    if (!m_submitItem->isEnabled())
        return;
    const QJsonArray recordList = records();
    // When SurveyForm::unanswered yields a question, its text goes into the toast and nothing is
    // sent.
    if (const auto question = SurveyForm::unanswered(m_arrQuestion, recordList)) {
        showToast(QStringLiteral("请填写或选择\"%1\"").arg(*question), kMandatoryToastMs);
        return;
    }
    api()
        .call(QStringLiteral("102802"),
              {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("recordList"), recordList}},
              RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .submits()
        .success([this](const QJsonValue &, const QString &messageOut) {
            // The answers stay in view; they have been sent.
            m_submitItem->setEnabled(false);
            // The button is removed after a successful send so the same answers cannot be sent
            // twice.
            navigationItem()->setRightBarButtonItem(nullptr);
            alert(messageOut);
        });
}
