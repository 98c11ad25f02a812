#pragma once

#include "accounts/models/CardTypeTerms.h"
#include "accounts/models/RelationList.h"
#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"

class ListPaging;
class QLabel;
class TableView;
struct PageRequest;

// The people the user manages besides himself: listed on every showing
// (100216), deleted by a swipe (100218), opened in the patient form for a
// change, and added through "添加". When someone signs in or out the
// people listed go at once.
class RelatedPatientViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit RelatedPatientViewController(QWidget *parent = nullptr);

    TableView *tablePatient() const { return m_tablePatient; }
    QLabel *footerLabel() const { return m_footerLabel; }
    const RelationList &relationModel() const { return m_relationModel; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void addPatient();
    void openPatient(int section);
    void deletePatient(int section);

private:
    void loadRelations(const PageRequest &request);
    void reloadTable();

    RelationList m_relationModel;
    CardTypeTerms m_arrayCardType;
    TableModel<SingleRelation> m_rows;
    TableView *m_tablePatient = nullptr;
    QLabel *m_footerLabel = nullptr;
    ListPaging *m_paging = nullptr;
};
