#pragma once

#include "health/HealthHistoryViewController.h"

// The chronic-disease entries of one named disease, newest first: the whole
// chronic history (101509) is asked for on every showing and the entries of
// that disease kept. "添加" describes the same disease further; the
// patient's own entries swipe open to "编辑" and "删除". The disease was the
// previous person's: the screen closes when someone signs in or out.
class SingleHistoryViewController : public HealthHistoryViewController
{
    Q_OBJECT
public:
    explicit SingleHistoryViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    void setSlowName(const QString &name);
    QString slowName() const { return m_slowName; }

    HistoryList::Kind kind() const override { return HistoryList::Kind::Chronic; }

protected:
    bool alertsFailures() const override { return true; }
    HistoryEditor::EditTag editorEditTag(bool edit) const override
    {
        return edit ? HistoryEditor::EditTag::EditInDisease : HistoryEditor::EditTag::AddToDisease;
    }
    void prepareEditor(AddSlowAndPastViewController *editor, bool edit) const override;
    void requestEntries(const PageRequest &request) override;

private:
    QString m_slowName;
};
