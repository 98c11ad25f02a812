#pragma once

#include "common/BaseViewController.h"
#include "messages/FollowCenterAnwserTableFooterViewDelegate.h"
#include "messages/models/SurveyQuestion.h"

#include <QJsonArray>
#include <QList>
#include <QString>

class BarButtonItem;
class FollowCenterAnwserTableViewCell;
class QVBoxLayout;

// One satisfaction questionnaire of the chosen hospital: its questions
// (102801) with the answers given before, one section each, and the answers
// sent as one record per question (102802).
class FollowCenterDetailViewController : public BaseViewController, public FollowCenterAnwserTableFooterViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString displayType READ displayType WRITE setDisplayType)
public:
    explicit FollowCenterDetailViewController(QWidget *parent = nullptr);

    // "1" outpatient, "2" inpatient.
    QString displayType() const { return m_displayType; }
    void setDisplayType(const QString &displayType) { m_displayType = displayType; }

    void viewDidLoad() override;
    void loadData();
    void submit();
    void FooterTextViewDidChangeAtSection(int section, QPlainTextEdit *textView) override;

    QList<SurveyQuestion> questions() const { return m_arrQuestion; }
    // The option rows of a question's section.
    QList<FollowCenterAnwserTableViewCell *> rowsOf(int section) const { return m_cells.value(section); }
    BarButtonItem *submitItem() const { return m_submitItem; }
    // The records a submission would send now.
    QJsonArray records() const;

private:
    void showQuestions();
    void rowTapped(int section, int row);
    QList<int> selectedRows(int section) const;

    QString m_displayType;
    QList<SurveyQuestion> m_arrQuestion;
    QList<QList<FollowCenterAnwserTableViewCell *>> m_cells;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_sections = nullptr;
    BarButtonItem *m_submitItem = nullptr;
};
