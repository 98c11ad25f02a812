/*
 * Builds a FavouriteDoctor by reading eight keys as text, listed in the struct's field order
 * because braced initialization assigns by position.
 */
#include "registration/models/FavouriteDoctor.h"

#include "platform/json/ServiceValue.h"

FavouriteDoctor FavouriteDoctor::from(const QJsonObject &entry)
{
    const auto text = [&entry](QStringView key) { return ServiceValue::text(entry.value(key)); };
    return FavouriteDoctor{text(u"docId"),    text(u"docName"), text(u"docTitle"), text(u"goodat"),
                           text(u"docPhoto"), text(u"hosId"),   text(u"hosName"),  text(u"deptId")};
}
