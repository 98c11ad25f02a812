#pragma once

#include "common/TermHistorySearchViewController.h"
#include "common/ListPaging.h"
#include "platform/ui/TableModel.h"
#include "reports/models/CheckupPackageQuery.h"
#include "reports/models/CheckupPackage.h"

#include <QStringList>

// The chosen hospital's checkup packages found by a word of their name, 15
// a page, with the last five search terms kept on the device. A package
// opens its detail.
class SearchPhysicalExaminationViewController : public TermHistorySearchViewController
{
    Q_OBJECT
public:
    explicit SearchPhysicalExaminationViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void didSelectRowAtIndexPath(TableView *table, int row) override;

    static QStringList storedHistory();
    QList<CheckupPackage> arrPEList() const { return m_results.rows(); }
    const CheckupPackageQuery &query() const { return m_query; }

    // The next page of the current term.
    void searchPhysicalExamination();

private:
    void runSearch(const QString &term) override;
    void requestPage(const PageRequest &request);

    CheckupPackageQuery m_query;
    ListPaging *m_paging = nullptr;
    TableModel<CheckupPackage> m_results;
};
