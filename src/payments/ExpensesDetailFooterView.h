#pragma once

#include <QWidget>

class QLabel;

// The stay under an expense sheet: hospital, identifier, name, ward, dates,
// fee type, prepayment and balance.
class ExpensesDetailFooterView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 358;

    explicit ExpensesDetailFooterView(QWidget *parent = nullptr);

    QLabel *lblHosName() const { return m_labels[0]; }
    QLabel *lblHosNumber() const { return m_labels[1]; }
    QLabel *lblName() const { return m_labels[2]; }
    QLabel *lblDeptName() const { return m_labels[3]; }
    QLabel *lblHosDate() const { return m_labels[4]; }
    QLabel *lblCheckDate() const { return m_labels[5]; }
    QLabel *lblFeeType() const { return m_labels[6]; }
    QLabel *lblPrepaidPayment() const { return m_labels[7]; }
    QLabel *lblBalance() const { return m_labels[8]; }

private:
    QLabel *m_labels[9] = {};
};
