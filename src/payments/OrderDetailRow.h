#pragma once

#include "payments/models/PaymentOrderState.h"
#include "platform/ui/Theme.h"

#include <QWidget>

class QColor;
class QLabel;

// One line of the order detail: its title in a fixed column, the value
// beside it (the fee's digits in blue, its "元" in black), the clinic notice
// under it where the line has one, and a separator. The screen keeps its
// lines and hands each the state's row on every render.
class OrderDetailRow : public QWidget
{
    Q_OBJECT
public:
    explicit OrderDetailRow(QWidget *parent = nullptr);

    // A plain-text label of the detail's look, shared with the screen's head.
    static QLabel *label(QWidget *parent, const QString &name, TextStyle style, const QColor &color);

    void setRow(const PaymentOrderState::Row &row);
    const PaymentOrderState::Row &row() const { return m_row; }

private:
    PaymentOrderState::Row m_row;
    QLabel *m_title = nullptr;
    QLabel *m_content = nullptr;
    QLabel *m_notice = nullptr;
};
