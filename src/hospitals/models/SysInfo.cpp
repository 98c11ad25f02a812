/*
 * The type text is compared exactly, so " 1" or "01" give -1.
 */
#include "hospitals/models/SysInfo.h"

int SysInfo::typeCode() const
{
    if (type == QLatin1String("1"))
        return 1;
    if (type == QLatin1String("2"))
        return 2;
    if (type == QLatin1String("3"))
        return 3;
    return -1;
}
