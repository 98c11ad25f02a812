/*
 * Declares the checkup package detail screen. It keeps the package code, the loaded detail, a
 * table model of CheckupPackageItem rows, and the header and footer widgets around that table.
 * loadData and showDetail are private, so only the screen itself fills them. The getters give
 * other code read-only access to its labels, table and buy button.
 */
#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"
#include "reports/models/CheckupPackageDetail.h"

class QLabel;
class QPushButton;
class TableView;

// One checkup package of the chosen hospital: name, price, who it suits,
// its introduction, the examination items, the purchase notes and the
// after-sale service; the buy button opens the booking form.
class PhysicalExaminationDetailViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString packageCode READ packageCode WRITE setPackageCode)
public:
    explicit PhysicalExaminationDetailViewController(QWidget *parent = nullptr);

    QString packageCode() const { return m_packageCode; }
    // Only stores the code; nothing here reloads the screen when it changes.
    void setPackageCode(const QString &code) { m_packageCode = code; }

    void viewDidLoad() override;

    // Returned by reference, so a caller sees later changes to the stored detail.
    const CheckupPackageDetail &dicDetail() const { return m_dicDetail; }
    TableView *tableview() const { return m_tableview; }
    QLabel *lblPackageName() const { return m_lblPackageName; }
    QLabel *lblPrice() const { return m_lblPrice; }
    QLabel *lblFitPeople() const { return m_lblFitPeople; }
    QLabel *lblIntroduce() const { return m_lblIntroduce; }
    QLabel *lblNotice() const { return m_lblNotice; }
    QLabel *lblAfterSaleService() const { return m_lblAfterSaleService; }
    QPushButton *buyButton() const { return m_buyButton; }

    void buyBtnClick();

private:
    void loadData();
    void showDetail(const CheckupPackageDetail &detail);

    QString m_packageCode;
    CheckupPackageDetail m_dicDetail;
    // Rows for the examination-items table.
    TableModel<CheckupPackageItem> m_items;
    // Every widget pointer stays null until the view is built, so each getter returns null before
    // then.
    TableView *m_tableview = nullptr;
    QWidget *m_headerView = nullptr;
    QWidget *m_footerView = nullptr;
    QLabel *m_lblPackageName = nullptr;
    QLabel *m_lblPrice = nullptr;
    QLabel *m_lblFitPeople = nullptr;
    QLabel *m_lblIntroduce = nullptr;
    QLabel *m_lblNotice = nullptr;
    QLabel *m_lblAfterSaleService = nullptr;
    QPushButton *m_buyButton = nullptr;
};
