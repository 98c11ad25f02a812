/*
 * The item's display day comes from its createTime through NewsText.
 */
#include "hospitals/models/Bulletin.h"

#include "hospitals/models/NewsText.h"

QString Bulletin::createDay() const
{
    return NewsText::dayOfMilliseconds(createTime);
}
