#pragma once

#include "common/TermHistorySearchViewController.h"
#include "common/ListPaging.h"
#include "platform/ui/TableModel.h"
#include "registration/models/AreaDoctorFinding.h"
#include "registration/models/DoctorModel.h"

#include <QStringList>

// Doctors of the chosen standard department found by name across the
// region, 15 a page, with the last five search terms. A found doctor opens
// the doctor information screen and becomes the chosen hospital's doctor
// (only the hospital id is stored). fromTag: the area list's own.
class SearchDocViewController : public TermHistorySearchViewController
{
    Q_OBJECT
    Q_PROPERTY(AreaDoctorList::FromTag fromTag READ fromTag WRITE setFromTag)
public:
    explicit SearchDocViewController(QWidget *parent = nullptr);

    AreaDoctorList::FromTag fromTag() const { return m_fromTag; }
    void setFromTag(AreaDoctorList::FromTag fromTag) { m_fromTag = fromTag; }

    void viewDidLoad() override;
    void didSelectRowAtIndexPath(TableView *table, int row) override;

    QList<DoctorModel> arrDocList() const { return m_results.rows(); }
    const AreaDoctorFinding::Filters &filters() const { return m_filters; }

    // The next page of the current term.
    void searchDoc();

private:
    void runSearch(const QString &term) override;
    void requestPage(const PageRequest &request);

    AreaDoctorList::FromTag m_fromTag = AreaDoctorList::FromTag::AreaDepartment;
    AreaDoctorFinding::Filters m_filters;
    ListPaging *m_paging = nullptr;
    TableModel<DoctorModel> m_results;
};
