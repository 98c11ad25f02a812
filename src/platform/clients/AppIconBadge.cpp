/*
 * Keeps one process-wide badge number, clamping negatives to 0 and signalling only on a real
 * change.
 */
#include "platform/clients/AppIconBadge.h"

#include <algorithm>

AppIconBadge &AppIconBadge::shared()
{
    static AppIconBadge badge;
    return badge;
}

void AppIconBadge::setBadgeNumber(int number)
{
    number = std::max(number, 0);
    if (number == m_number)
        return;
    m_number = number;
    emit badgeNumberChanged(number);
}
