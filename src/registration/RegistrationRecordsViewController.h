#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "models/HospitalParameters.h"
#include "registration/models/RegistrationModel.h"

#include <QHash>
#include <QJsonObject>
#include <optional>

class ListPaging;
class QLabel;
class RegistrationRecordRow;
class TableView;
struct PageRequest;

// What the two registration records screens share: the list of records with
// their stamps, the empty-state label, the row tap that opens the order
// detail and the evaluate tap that opens the visit evaluation. Each screen
// gives its request, the hospital whose parameters shape a row, and its
// back action. When someone signs in or out the records go and the list
// asks again, for the new person.
class RegistrationRecordsViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit RegistrationRecordsViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    TableView *tableView() const { return m_tableView; }
    QLabel *emptyStateLabel() const { return m_emptyLabel; }
    const std::optional<RegistrationModel> &registrationModel() const { return m_model; }

    // The row's evaluate button.
    void cellEvaluateBtnClick(int row);
    virtual void popToRootVC() = 0;

protected:
    // The hospital whose parameters shape the record's row: the record's own.
    virtual QString parameterHospital(const SingleRegistration &record) const = 0;
    // Asks for the records with the screen's request; "重新加载" asks again.
    void loadRecords();
    // The screen's request, made as each page is asked for: the signed-in person's.
    virtual QString recordsFuncode() const = 0;
    virtual QJsonObject recordsArgs() const = 0;
    void didSelectRow(int row);

private:
    QVariant rowData(const SingleRegistration &record, int role) const;
    // What the rows show follows the parameters as they stand when the
    // records arrive and each time the screen shows again.
    void readParameters(const QList<SingleRegistration> &records);
    RegistrationRecordRow shownRow(const SingleRegistration &record) const;
    void rowTapped(int row, const QPoint &pointInRow);
    void requestRecords(const PageRequest &request);

    std::optional<RegistrationModel> m_model;
    QHash<QString, HospitalParameters> m_namedParameters; // by parameterHospital()
    TableModel<SingleRegistration> m_rows{
        [this](const SingleRegistration &record, int role) { return rowData(record, role); }};
    TableView *m_tableView = nullptr;
    QLabel *m_emptyLabel = nullptr;
    ListPaging *m_paging = nullptr;
};
