#pragma once

#include <QJsonArray>
#include <QJsonObject>

// The checkup package search (102413) over the hospital's catalogue (102402):
// the packages whose name holds the term (blanks around it ignored, letters of
// either case), in catalogue order, one page of `pageSize` at a time.
class SandboxPackageSearch
{
public:
    // answer: the fixture's answer, whose list and pager are replaced; a
    // refusal stays as it is. catalogue: every package, in its order.
    static QJsonObject answer(const QJsonObject &args, const QJsonObject &answer, const QJsonArray &catalogue);
};
