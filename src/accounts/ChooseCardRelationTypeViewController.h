#pragma once

#include "accounts/CardTypeTableViewCell.h"
#include "accounts/models/HospitalCardTypeList.h"
#include "common/BaseViewController.h"
#include "common/ChooseCardViewControllerDelegate.h"
#include "platform/foundation/WeakDelegate.h"
#include "platform/ui/TableModel.h"

class ListPaging;
class TableView;
struct PageRequest;

// The card types of every hospital (10020701), one closed section per
// hospital; a tapped type goes to the delegate and the chooser closes.
class ChooseCardRelationTypeViewController : public BaseViewController,
                                             public DelegateHolder<ChooseCardViewControllerDelegate>
{
    Q_OBJECT
public:
    explicit ChooseCardRelationTypeViewController(QWidget *parent = nullptr);

    TableView *tableView() const { return m_tableView; }
    // The hospitals of the answer, in order.
    QList<HospitalCardTypes> hospitalArray() const { return m_hospitalArray; }
    bool isExpanded(int section) const;

    void viewDidLoad() override;
    void expandCellList(int section);
    void didSelectRow(int section, int row);
    void goToSearchViewController();

    // The sections of a 10020701 answer: one per hospital, its card types as rows.
    static QList<TableModel<CardTypeRow>::Section> sectionsOf(const QList<HospitalCardTypes> &hospitals);

private:
    void loadCardTypes(const PageRequest &request);

    QList<HospitalCardTypes> m_hospitalArray;
    TableModel<CardTypeRow> m_rows;
    TableView *m_tableView = nullptr;
    ListPaging *m_paging = nullptr;
};
