#pragma once

#include "platform/ui/TableCellDelegate.h"
#include "registration/models/AreaHospital.h"

// A hospital of the hospital panel, painted: the name, the level on a small
// rounded badge (none when the level is empty) and the distance text as the
// service sent it, on the right. 58 points. A row with an introduction
// text shows it instead, wrapping, and grows to the text's height plus 10
// points when that passes 44.
class ZubDetailTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { DistanceRole = Qt::UserRole + 1, LevelRole, IntroductionRole };

    explicit ZubDetailTableViewCell(QObject *parent = nullptr);

    // What a hospital's row shows under each role, for the panel's model.
    static QVariant rowData(const AreaHospital &hospital, int role);

    // Height of a row showing an introduction text across the given row width.
    static int introductionHeight(const QString &text, int rowWidth, int rowHeight = 58);
    int heightForRow(const QModelIndex &index) const override;
    // Rows of one height unless the table's rows may carry introductions.
    bool rowsHaveOneHeight() const override { return !m_introductions; }
    void setHasIntroductions(bool has) { m_introductions = has; }

    // Where the level badge of a row is drawn; empty when the level is.
    static QRect levelBadgeRect(const QRect &row, const QString &level);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    bool m_introductions = false;
};
