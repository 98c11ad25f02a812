#pragma once

#include "common/BaseViewController.h"
#include "common/NewLoginViewControllerDelegate.h"
#include "platform/ui/TableModel.h"

#include <QUrl>

class TableView;

// The hospital's pharmacy services: the drug catalogue page and the
// medication reminders (after the hospital's notice when it asks for one).
class PharmacyServiceViewController : public BaseViewController, public NewLoginViewControllerDelegate
{
    Q_OBJECT
public:
    enum Row { DrugCatalogue = 0, MedicationReminders = 1 };

    explicit PharmacyServiceViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    TableView *tableview() const { return m_tableview; }
    void didSelectRow(int section, int row);
    void loginCompleteThenPushNextViewcontroller() override;

    // The service root's "jsp/showDrugSortList.htm" with sysCode and the chosen hospital.
    static QUrl drugCatalogueAddress();

private:
    TableModel<int> m_rows;
    TableView *m_tableview = nullptr;
};
