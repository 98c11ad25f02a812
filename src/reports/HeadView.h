#pragma once

#include <QWidget>

class QLabel;

// The head of a lab report: its name, number, request date and report date.
class HeadView : public QWidget
{
    Q_OBJECT
public:
    explicit HeadView(QWidget *parent = nullptr);

    QLabel *reportNumberLabel() const { return m_reportNumberLabel; }
    QLabel *reportNameLabel() const { return m_reportNameLabel; }
    QLabel *reportTimeinLabel() const { return m_reportTimeinLabel; }
    QLabel *reportTimeoutLabel() const { return m_reportTimeoutLabel; }

private:
    QLabel *m_reportNumberLabel;
    QLabel *m_reportNameLabel;
    QLabel *m_reportTimeinLabel;
    QLabel *m_reportTimeoutLabel;
};
