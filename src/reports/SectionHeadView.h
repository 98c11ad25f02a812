#pragma once

#include <QWidget>

class QLabel;

// The column headings of the lab results, in the widths of the result rows.
class SectionHeadView : public QWidget
{
    Q_OBJECT
public:
    explicit SectionHeadView(QWidget *parent = nullptr);

    // Sizes the four headings for a screen width.
    void setColumnWidths(int screenWidth);
    QList<QLabel *> headings() const { return m_headings; }

private:
    QList<QLabel *> m_headings;
};
