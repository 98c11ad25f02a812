#pragma once

#include <QWidget>

class QLabel;

// The top of an expense sheet: its total, over a dashed rule 57 from the top.
class ExpensesDetailHeaderView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 58;

    explicit ExpensesDetailHeaderView(QWidget *parent = nullptr);

    QLabel *lblTotalFee() const { return m_lblTotalFee; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_lblTotalFee = nullptr;
};
