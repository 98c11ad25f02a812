/*
 * Builds the JSON answers and small helpers that the health screen tests share: parsers for JSON
 * literals, canned card, user, overview and visit payloads, and two helpers that read and drive a
 * TableView. The payloads nest: user() starts from cards(), so a user answer carries the single
 * default card unless a test changes it afterwards. shown() and tapHeader() work through the
 * table's SectionedListModel and its list viewport. The tests call registerModels() in their
 * set-up, before any screen is built.
 */
#pragma once

#include "accounts/models/AccountsModels.h"
#include "core/UserDefaultsUtils.h"
#include "health/models/HealthModels.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QTest>

// The answers and steps the health screen tests share.
namespace HealthTestData {

// Registers the account models and then the health models; both sets are registered, because the
// screens under test read a signed-in user as well as health data.
inline void registerModels()
{
    AccountsModels::registerAll();
    HealthModels::registerAll();
}

// Malformed text or a top-level array gives an empty object, since QJsonDocument::object() returns
// an empty object when the document holds no object.
inline QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The same as object(), but for an array: malformed text or a top-level object gives an empty
// array.
inline QJsonArray array(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

// With any set, the list holds one card marked default whose psnId, 880001, is the one the history
// tests expect in sent arguments; with any false, cardList is present but empty.
inline QJsonObject cards(bool any = true)
{
    QJsonArray list;
    if (any)
        list.append(QJsonObject{{"psnId", "880001"},
                                {"cardType", "1"},
                                {"cardTypeName", "诊疗卡"},
                                {"cardNumber", "000123"},
                                {"hosId", "1001"},
                                {"hosName", "一院"},
                                {"defaultFlag", "1"},
                                {"id", "5001"}});
    return QJsonObject{{"cardList", list}};
}

// The defaults give the idCard that the list tests expect to see sent; the name and idCard are
// added beside cardList in the same object.
inline QJsonObject user(const char *idCard = "110101199003071234", const char *name = "张三")
{
    QJsonObject out = cards();
    out.insert("name", name);
    out.insert("idCard", idCard);
    return out;
}

// The allergy ids arrive unordered (1, 5, 3, 2, 4), two chronic entries share one name, and the
// drugs carry a code beside each name.
inline QJsonObject overview()
{
    return object(R"({"height": "172", "weight": "68", "bloodType": "A", "bloodTypeRH": "阳",
        "allergicHistoryList": [{"id": 1, "anaphylactogenName": "a1"}, {"id": 5, "anaphylactogenName": "a5"},
                                {"id": 3, "anaphylactogenName": "a3"}, {"id": 2, "anaphylactogenName": "a2"},
                                {"id": 4, "anaphylactogenName": "a4"}],
        "pastHistoryList": [{"id": 2, "pastHistoryName": "p2"}, {"id": 8, "pastHistoryName": "p8"}],
        "slowHistoryList": [{"id": 1, "slowHistoryName": "糖尿病"}, {"id": 2, "slowHistoryName": "糖尿病"},
                            {"id": 3, "slowHistoryName": "高血压"}],
        "recentDrugList": [{"id": 1, "drugCode": "c", "drugName": "d1"}, {"id": 2, "drugCode": "c", "drugName": "d2"},
                           {"id": 3, "drugCode": "c", "drugName": "d3"}, {"id": 4, "drugCode": "c", "drugName": "d4"},
                           {"id": 5, "drugCode": "c", "drugName": "d5"}]})");
}

// Two visits fall on one day and one falls later; every day is written as eight digits with no
// separators.
inline QJsonArray visits()
{
    return array(R"([
        {"encountDate": "20250301", "actNumber": "A1", "visitOrgName": "一院", "deptName": "内科", "doctorName": "王",
         "encountTypeName": "门诊", "diagnosisName": "感冒"},
        {"encountDate": "20251120", "actNumber": "B1", "visitOrgName": "二院", "deptName": "外科", "doctorName": "李",
         "encountTypeName": "急诊", "diagnosisName": "扭伤"},
        {"encountDate": "20250301", "actNumber": "A2", "visitOrgName": "一院", "deptName": "眼科", "doctorName": "赵",
         "encountTypeName": "门诊", "diagnosisName": "结膜炎"}])");
}

// What a table shows: its headers in brackets, then each row's text.
inline QStringList shown(TableView *table)
{
    // Walks the model's flat rows in order, so headers and rows come out interleaved just as the
    // list draws them.
    QStringList out;
    SectionedListModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        // KindRole tells a header from a row, so that only headers are wrapped in brackets.
        const auto kind = SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt());
        out << (kind == SectionedListModel::Kind::Header ? u'[' + index.data().toString() + u']'
                                                         : index.data().toString());
    }
    return out;
}

inline void tapHeader(TableView *table, int section)
{
    // Clicks the centre of the section's header rectangle, inside the list's viewport, where the
    // view takes its mouse events.
    QTest::mouseClick(table->listView()->viewport(), Qt::LeftButton, {}, table->headerRect(section).center());
}

} // namespace HealthTestData
