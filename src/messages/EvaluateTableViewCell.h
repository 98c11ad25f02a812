#pragma once

#include "platform/ui/TableCellDelegate.h"

#include <QString>

// A level of satisfaction: its text and a round mark on the right; the chosen
// row is tinted.
class EvaluateTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    explicit EvaluateTableViewCell(QObject *parent = nullptr);

protected:
    // The marks of a chosen and an unchosen row, and whether a chosen row is tinted.
    EvaluateTableViewCell(const QString &chosenImage, const QString &unchosenImage, bool tintsChosen, QObject *parent);
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    QString m_chosenImage;
    QString m_unchosenImage;
    bool m_tintsChosen;
};
