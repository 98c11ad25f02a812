#pragma once

#include "common/BaseViewController.h"
#include "health/models/DrugEntity.h"

#include <memory>
#include "health/models/HistoryEntry.h"
#include "health/models/HistoryList.h"
#include "platform/ui/TableModel.h"

#include <QList>

class DiseaseDescriptionTableViewCell;
class ListPaging;
class TableView;
struct PageRequest;

// One list of the health file, chosen by its title: "过敏史", "既往史" or
// "慢病史" (asked for on every showing, newest first, with "添加" and, on
// the patient's own entries, swipe "编辑"/"删除"), or "近期药物" (the drug
// names the overview holds). When someone signs in or out the entries go at
// once, the drugs for good.
class HealthHistoryViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit HealthHistoryViewController(QWidget *parent = nullptr);
    // The overview's recent drugs, handed over as they were: one record of
    // the person, which closes when someone else signs in.
    static std::unique_ptr<HealthHistoryViewController> forRecentDrugs(const QString &title,
                                                                       const QList<DrugEntity> &drugs);

    void setHealthTag(int tag) { m_healthTag = tag; }
    int healthTag() const { return m_healthTag; }
    void setDrugArray(const QList<DrugEntity> &drugs) { m_drugArray = drugs; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Asks for the list again; "重新加载" does too.
    void loadData();
    // Deletes an entry by its id; the row goes once the service agrees.
    void deleteEntry(const HistoryEntry &entry);
    void editEntry(const HistoryEntry &entry);
    virtual void addButton();

    virtual HistoryList::Kind kind() const;
    TableView *table() const { return m_table; }
    const QList<HistoryEntry> &entries() const { return m_entries; }
    const QList<DrugEntity> &drugs() const { return m_drugArray; }

protected:
    // A list of one record (a chronic disease's own history) closes instead.
    HealthHistoryViewController(PersonData personData, QWidget *parent);

    // Where load and delete refusals go: nowhere for the lists, an alert for one disease.
    virtual bool alertsFailures() const { return false; }
    virtual HistoryEditor::EditTag editorEditTag(bool edit) const
    {
        return edit ? HistoryEditor::EditTag::Edit : HistoryEditor::EditTag::Add;
    }
    virtual void prepareEditor(class AddSlowAndPastViewController *editor, bool edit) const;
    // Asks for the entries as a page of the list's paging.
    virtual void requestEntries(const PageRequest &request);
    ListPaging *paging() const { return m_paging; }
    void showEntries(const QList<HistoryEntry> &entries);

private:
    void reloadRows();

    int m_healthTag = 1;
    QList<DrugEntity> m_drugArray;
    QList<HistoryEntry> m_entries;
    TableModel<HistoryEntry> m_rows;
    TableModel<DrugEntity> m_drugRows;
    TableView *m_table = nullptr;
    ListPaging *m_paging = nullptr;
};
