#include "service/ModelTable.h"

#include <QStringList>

namespace {

QList<QPair<QString, QString>> makeEntries()
{
    QList<QPair<QString, QString>> out;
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

    const char *raw[] = {"100102",   "100103",   "100104",   "100105",   "100108",   "100130",   "100201",   "100202",
                         "100203",   "100204",   "100205",   "100206",   "100208",   "100211",   "100212",   "100213",
                         "100217",   "100218",   "100219",   "100220",   "100221",   "100222",   "100223",   "100225",
                         "100228",   "100229",   "100301",   "100402",   "100404",   "100501",   "100502",   "100503",
                         "100505",   "100508",   "100510",   "100511",   "100601",   "100602",   "100604",   "100701",
                         "100703",   "100705",   "100708",   "100710",   "100712",   "100716",   "100719",   "100721",
                         "100723",   "100727",   "100728",   "100903",   "101001",   "101003",   "101201",   "101302",
                         "101401",   "101501",   "101502",   "101503",   "101504",   "101505",   "101506",   "101507",
                         "101508",   "101509",   "101510",   "101511",   "101512",   "101513",   "101514",   "101515",
                         "101520",   "101701",   "101702",   "101801",   "101802",   "102101",   "102102",   "102106",
                         "102201",   "102301",   "102401",   "102402",   "102403",   "102404",   "102406",   "102407",
                         "102408",   "102412",   "102413",   "102501",   "102502",   "102801",   "102802",   "110101",
                         "300103",   "300106",   "300107",   "300108",   "10010701", "10020101", "10020601", "10020701",
                         "10021301", "10021701", "10021901", "10022901", "10040401"};
    for (const char *code : raw)
        out.append({QString::fromLatin1(code), QString()});
    return out;
}

} // namespace

const QList<QPair<QString, QString>> &ModelTable::entries()
{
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
