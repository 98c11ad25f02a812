/*
 * Supplies the data and painting for one reminder row of the list. The static data() maps a model,
 * the switch position and the current moment onto each role, and paintRow reads only those roles
 * back from the index. A reminder whose frequency has daily times shows a clock, its three times
 * coloured by whether each is still due today, and a switch. Otherwise the row shows its frequency
 * text at the right, with no icon or switch. Name and usage are dimmed only for a switched-off
 * reminder that has times.
 */
#include "messages/MedicationReminderListTableViewCell.h"

#include "messages/models/MedicationReminderRules.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {
constexpr int kReminderCellMargin = 15;
constexpr int kReminderCellIcon = 30;
constexpr int kReminderCellTimeWidth = 42;
} // namespace

MedicationReminderListTableViewCell::MedicationReminderListTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // Every row has the same height of 60.
    setRowHeight(kRowHeight);
}

QVariant MedicationReminderListTableViewCell::data(const MedicationReminderModel &model, bool switchOn,
                                                   const QDateTime &now, int role)
{
    const bool hasTimes = MedicationReminderRules::hasReminderTimes(model.medicationUsageFrequency());
    const bool on = model.isOpenReminder();
    // All three times are included, empty ones too, so times and colours stay matched by index.
    const QStringList times{model.reminderTimeFirst(), model.reminderTimeSecond(), model.reminderTimeThird()};
    switch (role) {
    case Qt::DisplayRole:
        return model.medicationName();
    case UsageRole:
        // Usage and amount are joined with no separator.
        return model.medicationStyleUsed() + model.medicationAmountUsed();
    case TimesRole:
        return hasTimes ? times : QStringList();
    case TimeColorsRole: {
        QVariantList colours;
        for (const QString &time : times) {
            // A time is shown in the theme colour only when the reminder is on and isStillDueToday
            // holds for `now`. It turns grey only when data is asked for again with a later
            // moment.
            const bool due = on && MedicationReminderRules::isStillDueToday(time, now);
            colours.append(due ? Theme::themeColor() : Theme::inactiveTextColor());
        }
        return colours;
    }
    case NameColorRole:
        // A reminder without times never has a switch, so it is never dimmed.
        return hasTimes && !on ? Theme::mutedTextColor() : Theme::emphasisTextColor();
    case UsageColorRole:
        return hasTimes && !on ? Theme::inactiveTextColor() : Theme::mutedTextColor();
    case IconRole:
        if (!hasTimes)
            return QString();
        return on ? QStringLiteral(":/images/icon-clock.svg") : QStringLiteral(":/images/icon-grayClock.svg");
    case FrequencyRole:
        // An empty frequency is what makes paintRow choose the times-and-switch layout.
        return hasTimes ? QString() : MedicationReminderRules::listFrequencyText(model.medicationUsageFrequency());
    case SectionedListModel::AccessoryRole:
        return int(hasTimes ? SectionedListModel::Accessory::Switch : SectionedListModel::Accessory::None);
    case Qt::CheckStateRole:
        // The check state follows switchOn rather than isOpenReminder. The switch can therefore
        // show a pending value while the colours still follow the model.
        return hasTimes ? QVariant(int(switchOn ? Qt::Checked : Qt::Unchecked)) : QVariant();
    default:
        return QVariant();
    }
}

void MedicationReminderListTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    QRect content = rect.adjusted(kReminderCellMargin, 0, -kReminderCellMargin, 0);

    const QString icon = index.data(IconRole).toString();
    if (!icon.isEmpty()) {
        const QRect iconRect(content.left(), content.center().y() - kReminderCellIcon / 2, kReminderCellIcon,
                             kReminderCellIcon);
        painter->drawPixmap(iconRect, SvgImage::pixmap(icon, iconRect.size()));
    }
    // The text starts after the icon slot even when no icon was drawn, so names stay aligned
    // across rows.
    content.setLeft(content.left() + kReminderCellIcon + 10);

    const QString frequency = index.data(FrequencyRole).toString();
    if (frequency.isEmpty()) {
        const QRect knob = switchRect(rect);
        paintSwitch(painter, knob, index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
        const QStringList times = index.data(TimesRole).toStringList();
        const QVariantList colours = index.data(TimeColorsRole).toList();
        painter->setFont(Theme::font(TextStyle::Note));
        int right = knob.left() - 8;
        // Times are laid out right to left, from 8 pixels left of the switch, in 42 wide slots
        // with 2 pixels between them. Three times take 3 × 42 + 2 × 2 = 130 pixels. A missing
        // colour reads as an invalid QColor.
        for (int i = int(times.size()) - 1; i >= 0; --i) {
            const QRect slot(right - kReminderCellTimeWidth, rect.top(), kReminderCellTimeWidth, rect.height());
            painter->setPen(colours.value(i).value<QColor>());
            painter->drawText(slot, Qt::AlignCenter, times.at(i));
            right = slot.left() - 2;
        }
        // Name and usage end 4 pixels before the leftmost time slot.
        content.setRight(right - 4);
    } else {
        painter->setFont(Theme::font(TextStyle::Body));
        painter->setPen(Theme::mutedTextColor());
        const int width = painter->fontMetrics().horizontalAdvance(frequency);
        painter->drawText(content, Qt::AlignRight | Qt::AlignVCenter, frequency);
        // In this layout, name and usage end 8 pixels before the frequency text.
        content.setRight(content.right() - width - 8);
    }

    // The name line spans y 9–30 of the row and the usage line spans y 33–50, both within the 60
    // pixel height.
    const QRect nameRect(content.left(), rect.top() + 9, content.width(), 22);
    painter->setFont(Theme::font(TextStyle::Lead));
    painter->setPen(index.data(NameColorRole).value<QColor>());
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, nameRect.width()));
    const QRect usageRect(content.left(), nameRect.bottom() + 3, content.width(), 18);
    painter->setFont(Theme::font(TextStyle::Note));
    painter->setPen(index.data(UsageColorRole).value<QColor>());
    painter->drawText(
        usageRect, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(UsageRole).toString(), Qt::ElideRight, usageRect.width()));
}
