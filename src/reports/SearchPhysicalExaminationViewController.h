#pragma once

#include "common/BaseSearchViewController.h"
#include "platform/ui/TableModel.h"
#include "reports/CheckupPackageQuery.h"

#include <QJsonObject>
#include <QStringList>

// The chosen hospital's checkup packages found by a word of their name, 15
// a page, with the last five search terms kept on the device. A package
// opens its detail.
class SearchPhysicalExaminationViewController : public BaseSearchViewController
{
    Q_OBJECT
public:
    explicit SearchPhysicalExaminationViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void searchBarSearchButtonClicked() override;
    void searchBarTextDidBeginEditing() override;
    void removeHistory() override;
    void didSelectRowAtIndexPath(TableView *table, int row) override;

    static QStringList storedHistory();
    QList<QJsonObject> arrPEList() const { return m_results.rows(); }
    const CheckupPackageQuery &query() const { return m_query; }

    // The next page of the current term.
    void searchPhysicalExamination();

private:
    void startSearch(const QString &term);
    static void storeHistory(const QStringList &history);

    CheckupPackageQuery m_query;
    int m_generation = 0;
    QStringList m_history;
    TableModel<QString> m_historyRows;
    TableModel<QJsonObject> m_results;
};
