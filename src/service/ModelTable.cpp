/*
 * Builds, once, the list of function codes paired with the model class each answer's `data` is
 * decoded into, and turns that list into a lookup hash on request.
 */
#include "service/ModelTable.h"

namespace {

QList<QPair<QString, QString>> makeEntries()
{
    QList<QPair<QString, QString>> out;
    // Appends one pair per code, in the order given, each naming cls.
    const auto model = [&out](std::initializer_list<const char *> codes, const char *cls) {
        for (const char *code : codes)
            out.append({QString::fromLatin1(code), QString::fromLatin1(cls)});
    };
    model({"100207"}, "CardList");
    model({"100216"}, "RelationList");
    model({"300101"}, "SysInfo");
    model({"300102"}, "AreaDivide");
    model({"300104"}, "SearchResult");
    model({"300105"}, "HospitalList");
    model({"100401"}, "HospitalNews");
    model({"100403"}, "HospitalTitle");
    model({"100702", "10070201", "10070401", "10070601", "10071701", "100704", "100706", "100707", "100717", "100718"},
          "SchJsonModel");
    model({"101002"}, "CheckReportModel");
    model({"101004"}, "TestReportModel");
    model({"100901", "100902"}, "RegistrationModel");
    model({"100801", "100802"}, "LineNumberModel");
    model({"100507"}, "DocInfoModel");
    model({"101301"}, "ConsulationRegistModel");
    model({"102202"}, "ExpensesModel");
    model({"102203"}, "RemindersModel");
    // 300104 stands in the table twice.
    model({"300104"}, "SearchResult");
    return out;
}

} // namespace

const QList<QPair<QString, QString>> &ModelTable::entries()
{
    // Made on the first call and kept for the process.
    static const QList<QPair<QString, QString>> entries = makeEntries();
    return entries;
}

QHash<QString, QString> ModelTable::build()
{
    QHash<QString, QString> table;
    for (const auto &entry : entries())
        table.insert(entry.first, entry.second);
    return table;
}
