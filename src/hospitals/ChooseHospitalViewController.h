#pragma once

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "platform/foundation/WeakDelegate.h"
#include "platform/ui/TableModel.h"
#include "hospitals/models/ChooseHospitalViewControllerDelegate.h"
#include "hospitals/models/HospitalChoice.h"
#include "hospitals/models/HospitalList.h"

#include <QList>
#include <optional>

class QLineEdit;

// The region's hospitals (300105), searchable by name. The choice becomes
// the app-wide chosen hospital; fromTag says where the screen goes next.
class ChooseHospitalViewController : public BaseViewController,
                                     public DelegateHolder<ChooseHospitalViewControllerDelegate>
{
    Q_OBJECT
    Q_PROPERTY(HospitalChoice::FromTag fromTag READ fromTag WRITE setFromTag)
public:
    explicit ChooseHospitalViewController(QWidget *parent = nullptr);

    HospitalChoice::FromTag fromTag() const { return m_fromTag; }
    void setFromTag(HospitalChoice::FromTag fromTag) { m_fromTag = fromTag; }

    ChooseHospitalViewControllerDelegate *deleagte() const { return delegate(); }
    void setDeleagte(ChooseHospitalViewControllerDelegate *delegate) { setDelegate(delegate); }

    std::optional<HospitalList> hosModel() const { return m_hosModel; }
    QList<SingleHospital> hosArray() const { return m_hosArray; }
    QList<SingleHospital> resultList() const { return m_resultList; }

    TableView *tableHospital() const { return m_tableHospital; }
    TableView *searchResultsTable() const { return m_searchResultsTable; }
    QLineEdit *searchBar() const { return m_searchBar; }

    void viewDidLoad() override;
    void loadData();
    // The search text changed.
    void searchTextChanged(const QString &text);
    // A row of the list (or of the search results) was tapped.
    void tableViewDidSelectRow(TableView *table, int row);
    void backBtnDismiss();

    // The hospitals of an answer that the screen lists for fromTag.
    static QList<SingleHospital> listedHospitals(const QList<SingleHospital> &all, HospitalChoice::FromTag fromTag);
    // The listed hospitals whose name contains text, ignoring case, in list order.
    static QList<SingleHospital> searchHospitals(const QList<SingleHospital> &listed, const QString &text);
    // The region-wide title of the screen.
    static QString listTitle();

private:
    void requestPage(const PageRequest &request);
    QVariant rowData(const SingleHospital &hospital, int role) const;
    void choose(const SingleHospital &hospital);
    void goOn(const SingleHospital &hospital);
    // Pushes the screen; a screen that could not be made says there is no data.
    void open(std::unique_ptr<ViewController> screen);

    HospitalChoice::FromTag m_fromTag = HospitalChoice::FromTag::Registration;
    std::optional<HospitalList> m_hosModel;
    QList<SingleHospital> m_hosArray;
    QList<SingleHospital> m_resultList;
    QLineEdit *m_searchBar = nullptr;
    TableView *m_tableHospital = nullptr;
    ListPaging *m_paging = nullptr;
    TableModel<SingleHospital> m_hospitalRows{[this](const SingleHospital &h, int role) { return rowData(h, role); }};
    TableModel<SingleHospital> m_resultRows{[this](const SingleHospital &h, int role) { return rowData(h, role); }};
    TableView *m_searchResultsTable = nullptr;
};
