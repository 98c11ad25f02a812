#pragma once

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "common/RkDropDownListViewDelegate.h"
#include "platform/ui/TableModel.h"
#include "registration/models/AreaDoctorFinding.h"
#include "registration/models/DoctorModel.h"

#include <QList>
#include <memory>

class ChooseDocTitleOrHosLevelCollectionViewCell;
class FilterPanel;
class ListPairPanel;
class LocationRequest;
class LocationSource;
class QPushButton;
class RkDropDownListView;

// The doctors of the chosen standard department across the region's
// hospitals, 15 a page, narrowed by a hospital (districts and hospitals near
// the user) and by doctor title and hospital level. The first page follows
// the hospitals' answer, which follows the first position or its failure.
// fromTag: whether the triage page opened the list.
class AreaChooseDoctorViewController : public BaseViewController, public RkDropDownListViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(AreaDoctorList::FromTag fromTag READ fromTag WRITE setFromTag)
public:
    explicit AreaChooseDoctorViewController(QWidget *parent = nullptr);
    ~AreaChooseDoctorViewController() override;

    AreaDoctorList::FromTag fromTag() const { return m_fromTag; }
    void setFromTag(AreaDoctorList::FromTag fromTag) { m_fromTag = fromTag; }
    // The position source to ask (not owned); the device's when none is set before the view loads.
    void setLocationSource(LocationSource *source) { m_source = source; }

    void viewDidLoad() override;
    void RkDropDownListViewDidSelect(SelectableButton *button) override;

    const AreaDoctorFinding::Filters &filters() const { return m_filters; }
    QList<DoctorModel> docList() const { return m_rows.rows(); }
    QList<DistrictList::District> arrArea() const { return m_arrArea; }
    QList<AreaHospital> arrHos() const { return m_arrHos; }
    QList<TermList::Term> arrDocTitle() const { return m_arrDocTitle; }
    QList<TermList::Term> arrHosLevel() const { return m_arrHosLevel; }

    TableView *tableView() const { return m_tableView; }
    RkDropDownListView *listView() const { return m_listView; }
    QWidget *viewChooseHos() const;
    QWidget *viewDocTitleOrHosLevel() const;
    TableView *tableviewArea() const;
    TableView *tableviewHos() const;
    QPushButton *sureButton() const;
    // The grid's items of a section (0 titles, 1 levels), "不限" first.
    QList<ChooseDocTitleOrHosLevelCollectionViewCell *> gridItems(int section) const;

    void chooseDistrict(int row);
    void chooseHospital(int row);
    void sureBtnClick();
    void goSearchDoctor();
    // The next page of doctors (also the pull-up).
    void loadMore();

private:
    void requestPage(const PageRequest &request);
    void didSelectRow(int section, int row);
    void startLocating();
    void loadHospitals(bool hasPosition, double latitude, double longitude);
    void loadDocTitleAndHosLevel();
    void rebuildGrid();
    void reselectGridFromFilters();
    QJsonValue deptId() const;

    AreaDoctorList::FromTag m_fromTag = AreaDoctorList::FromTag::AreaDepartment;
    AreaDoctorFinding::Filters m_filters;
    QList<TermList::Term> m_arrDocTitle;
    QList<TermList::Term> m_arrHosLevel;
    // The hospital levels were answered.
    bool m_levelsIn = false;
    QList<DistrictList::District> m_arrArea;
    QList<AreaHospital> m_arrHos;
    int m_selectedDistrict = 0;

    LocationSource *m_source = nullptr;
    std::unique_ptr<LocationSource> m_ownSource;
    LocationRequest *m_location = nullptr;

    TableView *m_tableView = nullptr;
    ListPaging *m_paging = nullptr;
    RkDropDownListView *m_listView = nullptr;
    ListPairPanel *m_viewChooseHos = nullptr;
    FilterPanel *m_filterPanel = nullptr;

    TableModel<DoctorModel> m_rows;
    TableModel<DistrictList::District> m_areaRows;
    TableModel<AreaHospital> m_hosRows;
};
