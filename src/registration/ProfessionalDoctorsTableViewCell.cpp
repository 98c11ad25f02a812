/*
 * Paints the rows and group headers of the experts' week list. Each data row carries its
 * ExpertWeek entries under DoctorsRole, as built by rowData. The row height comes from
 * ExpertSchedule for that number of entries, and each entry becomes a tile at ExpertSchedule's
 * frame for its index, shifted to the row's top-left corner. Header rows, recognised by the
 * sectioned model's kind, get the fixed header height and are painted by the header view, shown
 * open when the section is not collapsed.
 */
#include "registration/ProfessionalDoctorsTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"
#include "registration/ExpertSchedule.h"
#include "registration/ProfessionalByDatesTableHeaderView.h"
#include "registration/ProfessionalDoctorView.h"

#include <QPainter>
#include <QPointer>

ProfessionalDoctorsTableViewCell::ProfessionalDoctorsTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // Built-in separators are off because paintRow draws its own one-pixel line along the row's
    // bottom.
    setSeparatorsShown(false);
}

namespace {

QList<ExpertWeek::Entry> expertsOf(const QModelIndex &index)
{
    return index.data(ProfessionalDoctorsTableViewCell::DoctorsRole).value<QList<ExpertWeek::Entry>>();
}

} // namespace

QVariant ProfessionalDoctorsTableViewCell::rowData(const QList<ExpertWeek::Entry> &experts, int role)
{
    // Every other role is null, including DisplayRole.
    return role == DoctorsRole ? QVariant::fromValue(experts) : QVariant();
}

int ProfessionalDoctorsTableViewCell::heightForRow(const QModelIndex &index) const
{
    // A row without DoctorsRole gives an empty list, so it gets the height for zero experts.
    return ExpertSchedule::rowHeight(int(expertsOf(index).size()));
}

QSize ProfessionalDoctorsTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Headers get kHeight (44 px) whatever their content. All other rows go to the base sizeHint.
    if (index.data(SectionedListModel::KindRole).toInt() == int(SectionedListModel::Kind::Header))
        return QSize(0, ProfessionalByDatesTableHeaderView::kHeight);
    return TableCellDelegate::sizeHint(option, index);
}

void ProfessionalDoctorsTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->fillRect(rect, Theme::expertRowColor());
    const QList<ExpertWeek::Entry> doctors = expertsOf(index);
    QPointer<const ProfessionalDoctorsTableViewCell> self(this);
    // Every tile's photo callback repaints the rows through a QPointer, so nothing happens if the
    // delegate is gone by the time the photo arrives.
    for (int i = 0; i < doctors.size(); ++i)
        ProfessionalDoctorView::paint(painter, ExpertSchedule::tileFrame(i).translated(rect.topLeft()), doctors.at(i),
                                      const_cast<ProfessionalDoctorsTableViewCell *>(this), [self] {
                                          if (self)
                                              self->updateRows();
                                      });
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), Theme::panelLineColor());
}

void ProfessionalDoctorsTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // A CollapsedRole of false means open, which selects the open arrow and the open title colour.
    ProfessionalByDatesTableHeaderView::paint(painter, rect, index.data().toString(),
                                              !index.data(SectionedListModel::CollapsedRole).toBool());
}
