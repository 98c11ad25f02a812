#pragma once

#include "common/BaseViewController.h"
#include "payments/ExpensesSubCostListHeaderView.h"
#include "payments/ExpensesSubCostListHeaderViewDelegate.h"
#include "payments/ExpensesSubCostListTableViewCell.h"
#include "payments/models/ExpenseDay.h"
#include "payments/models/ExpensesModel.h"
#include "platform/ui/TableModel.h"

#include <QList>
#include <memory>

class ExpensesDetailFooterView;
class ExpensesDetailHeaderView;
class TableView;

// One inpatient expense sheet (102202, in one page): its total, its charges
// by category (the first open, each opened and closed by its header) and the
// stay under them.
class HospitalizationExpensesDetailViewController : public BaseViewController,
                                                    public ExpensesSubCostListHeaderViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(ExpenseDay dic MEMBER m_dic)
    Q_PROPERTY(QString cardNumber MEMBER m_cardNumber)
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    // One category as the screen shows it: items only while open.
    struct Category
    {
        QString category;
        QString categoryCost;
        bool isSpread = false;
        QList<Subcostlist> subCostList;
    };

    explicit HospitalizationExpensesDetailViewController(QWidget *parent = nullptr);
    ~HospitalizationExpensesDetailViewController() override;

    void setDic(const ExpenseDay &dic) { m_dic = dic; }
    void setCardNumber(const QString &number) { m_cardNumber = number; }

    TableView *tableview() const { return m_tableView; }
    ExpensesDetailHeaderView *headerView() const { return m_header; }
    ExpensesDetailFooterView *footerView() const { return m_footer; }
    const QList<Category> &categories() const { return m_categories; }
    const TableModel<ExpensesSubCostListTableViewCell::Row> &rows() const { return m_rows; }
    // The header of a category section, as it is painted.
    const ExpensesSubCostListHeaderView *sectionHeader(int section) const;

    void viewDidLoad() override;
    void expensesSubCostListHeaderViewDidClick(bool isSpread, int section) override;

private:
    void show(const ExpensesModel &model);
    void reloadTable();

    ExpenseDay m_dic;
    QString m_cardNumber;
    ExpensesModel m_model;
    QList<Category> m_categories;
    QList<std::shared_ptr<ExpensesSubCostListHeaderView>> m_headers;
    TableView *m_tableView = nullptr;
    ExpensesDetailHeaderView *m_header = nullptr;
    ExpensesDetailFooterView *m_footer = nullptr;
    TableModel<ExpensesSubCostListTableViewCell::Row> m_rows;
};
