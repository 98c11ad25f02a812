/*
 * Declares the catalogue screen, which keeps the query in force, the category and filter choices,
 * and the table models the panels and the package list read. m_selectedCategory and
 * m_selectedChild are the indexes that the category row lambdas compare against, so they must
 * change before a panel is redrawn. The public accessors return null or empty before viewDidLoad
 * has built the panels.
 */
#pragma once

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "common/RkDropDownListViewDelegate.h"
#include "core/ConditionTerm.h"
#include "platform/ui/TableModel.h"
#include "reports/models/CheckupPackageQuery.h"
#include "reports/models/CheckupCategory.h"
#include "reports/models/CheckupPackage.h"

#include <QList>

class ChooseDocTitleOrHosLevelCollectionViewCell;
class ChooseDocTitleOrHosLevelHeaderView;
class FilterPanel;
class ListPairPanel;
class QPushButton;
class RkDropDownListView;
class TableView;

// The chosen hospital's checkup packages, 15 a page, narrowed by a
// sub-category (category panel) or by sex, marriage, pregnancy and price
// (filter panel, applied with its confirm button). A package opens its
// detail; the search button opens the package search.
class PhysicalExaminationViewController : public BaseViewController, public RkDropDownListViewDelegate
{
    Q_OBJECT
public:
    // Length of the filter title, key and code arrays and of m_terms; they are indexed together by
    // section.
    static constexpr int kFilterSections = 4;

    explicit PhysicalExaminationViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void RkDropDownListViewDidSelect(SelectableButton *button) override;

    // Holds the sub-category under "packageType" and each confirmed filter under its key.
    const CheckupPackageQuery &query() const { return m_query; }
    QList<CheckupPackage> phyExamList() const { return m_packages.rows(); }

    RkDropDownListView *listView() const { return m_listView; }
    TableView *phyExamTableview() const { return m_phyExamTableview; }
    TableView *tableView1() const;
    TableView *tableView2() const;
    QWidget *viewCategory() const;
    QWidget *viewCondition() const;
    QPushButton *cancelButton() const;
    QPushButton *sureButton() const;
    QList<ChooseDocTitleOrHosLevelCollectionViewCell *> gridItems(int section) const;
    ChooseDocTitleOrHosLevelHeaderView *gridHeader(int section) const;

    // The next page of the current query.
    void loadData();
    void chooseCategory(int row);
    // Applies the sub-category at this row of the right-hand list and reloads from the first page.
    void chooseSubCategory(int row);
    void selectOption(int section, int item);
    void cancelBtnClick();
    void sureBtnClick();
    void goSearchPhysicalExamination();

private:
    void requestPage(const PageRequest &request);
    void loadCategory();
    void loadCondition();
    void showAppliedQuery();
    QList<CheckupCategory::Child> children(int category) const;

    CheckupPackageQuery m_query;
    ListPaging *m_paging = nullptr;
    TableModel<CheckupPackage> m_packages;
    QList<CheckupCategory> m_arrCategory;
    // Index into m_arrCategory, or -1 when there is none.
    int m_selectedCategory = -1;
    // Index into m_childRows, or -1 when no sub-category is marked.
    int m_selectedChild = -1;
    TableModel<CheckupCategory> m_categoryRows;
    TableModel<CheckupCategory::Child> m_childRows;
    // Each section's terms, in the order its grid options are shown.
    QList<ConditionTerm> m_terms[kFilterSections];

    RkDropDownListView *m_listView = nullptr;
    TableView *m_phyExamTableview = nullptr;
    ListPairPanel *m_viewCategory = nullptr;
    FilterPanel *m_filterPanel = nullptr;
};
