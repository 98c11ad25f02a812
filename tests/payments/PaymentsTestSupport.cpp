/*
 * Builds order answers for the payment tests from one complete baseline order, letting each test
 * override or drop only the fields it cares about.
 */
#include "PaymentsTestSupport.h"

#include "core/UserDefaultsUtils.h"

#include <QJsonArray>

namespace PaymentsTest {

QJsonObject orderAnswer(const QJsonObject &fields)
{
    // The baseline holds every field a full answer carries, so calling with no fields gives a
    // complete order.
    QJsonObject answer{{"orderId", "GH1"},
                       {"hosId", "1001"},
                       {"hosName", "甲医院"},
                       {"deptName", "心血管内科"},
                       {"docName", "王建国"},
                       {"appointmentDate", "20261215"},
                       {"ampm", "2"},
                       {"categor", "2"},
                       {"fee", "12.5"},
                       {"name", "张三"},
                       {"medicalCard", "0012345678"},
                       {"medicalCardType", "就诊卡"},
                       {"idCard", "110101199003071234"},
                       {"phone", "13800138000"},
                       {"numNo", "N88"},
                       {"appointmentNumber", "12"},
                       {"registerType", "1"},
                       {"orderStatus", "10"},
                       {"takePassword", "T123"},
                       {"qrValue", "GH1|甲医院"},
                       {"createTime", "2026/12/12 10:00:00"},
                       {"serverTime", "2026/12/12 10:00:00"}};
    // A given field replaces the baseline's value, but a JSON null removes the key. For example,
    // {"qrValue", QJsonValue()} yields the baseline without qrValue, which lets a test build an
    // answer that lacks a field.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        if (it.value().isNull())
            answer.remove(it.key());
        else
            answer.insert(it.key(), it.value());
    }
    return answer;
}

} // namespace PaymentsTest
