#include "hospitals/models/SingleHospital.h"

#include "platform/json/IntegerValue.h"

bool SingleHospital::isListed() const
{
    return IntegerValue::of(getIfShow()) == 0;
}

bool SingleHospital::isClickBlocked() const
{
    return ifClick == QLatin1String("1");
}

bool SingleHospital::isDimmed() const
{
    return IntegerValue::of(ifClick) == 1;
}
