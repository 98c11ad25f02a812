#include "hospitals/models/SingleHospital.h"

#include "service/KQConfigure.h"

bool SingleHospital::isListed() const
{
    return KQConfigure::intValue(getIfShow()) == 0;
}

bool SingleHospital::isClickBlocked() const
{
    return ifClick == QLatin1String("1");
}

bool SingleHospital::isDimmed() const
{
    return KQConfigure::intValue(ifClick) == 1;
}
