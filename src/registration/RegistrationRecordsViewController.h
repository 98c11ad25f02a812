#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "registration/models/RegistrationModel.h"

#include <QJsonObject>
#include <optional>

class QLabel;
class TableView;

// What the two registration records screens share: the list of records with
// their stamps, the empty-state label, the row tap that opens the order
// detail and the evaluate tap that opens the visit evaluation. Each screen
// gives its request, the hospital whose parameters shape a row, and its
// back action.
class RegistrationRecordsViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit RegistrationRecordsViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    TableView *tableView() const { return m_tableView; }
    QLabel *emptyStateLabel() const { return m_emptyLabel; }
    const std::optional<RegistrationModel> &registrationModel() const { return m_model; }

    // The row's evaluate button.
    void cellEvaluateBtnClick(int row);
    virtual void popToRootVC() = 0;

protected:
    virtual QJsonValue parameterHospital(const SingleRegistration &record) const = 0;
    void loadRecords(const QString &funcode, const QJsonObject &args);
    void didSelectRow(int row);

private:
    QVariant rowData(const SingleRegistration &record, int role) const;
    void rowTapped(int row, const QPoint &pointInRow);

    std::optional<RegistrationModel> m_model;
    TableModel<SingleRegistration> m_rows{
        [this](const SingleRegistration &record, int role) { return rowData(record, role); }};
    TableView *m_tableView = nullptr;
    QLabel *m_emptyLabel = nullptr;
};
