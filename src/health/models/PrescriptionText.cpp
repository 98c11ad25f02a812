#include "health/models/PrescriptionText.h"

#include "platform/json/IntegerValue.h"

#include <algorithm>

namespace {
QString drugText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return QString();
}

QJsonValue firstOf(const QJsonArray &drugs, const char *key)
{
    for (const QJsonValue &drug : drugs) {
        const QJsonValue value = drug.toObject().value(QLatin1String(key));
        if (!value.isUndefined() && !value.isNull() && !drugText(value).isEmpty())
            return value;
    }
    return QJsonValue();
}
} // namespace

QJsonArray PrescriptionText::drugs(const QJsonValue &data)
{
    return data.toArray();
}

PrescriptionText::Drug PrescriptionText::drug(const QJsonObject &entry)
{
    Drug out;
    out.labelName = drugText(entry.value(QStringLiteral("drugName")));
    out.labelAmount = drugText(entry.value(QStringLiteral("drugSpec"))) + QString(10, u' ')
                      + QString::number(IntegerValue::of(entry.value(QStringLiteral("amount"))))
                      + drugText(entry.value(QStringLiteral("units")));
    out.labelTimes = drugText(entry.value(QStringLiteral("administration"))) + QStringLiteral(",  ")
                     + drugText(entry.value(QStringLiteral("frequency"))) + QStringLiteral(",  ")
                     + drugText(entry.value(QStringLiteral("dosage")))
                     + drugText(entry.value(QStringLiteral("grugUnits"))) + QStringLiteral("/次");
    return out;
}

PrescriptionText::Head PrescriptionText::emptyHead()
{
    return {QStringLiteral("NO."),
            QString(),
            QStringLiteral("处方日期:"),
            QStringLiteral("诊断:"),
            QString(),
            QStringLiteral("医生:"),
            QStringLiteral("药师:"),
            QStringLiteral("费别:"),
            QStringLiteral("药费:")};
}

PrescriptionText::Head PrescriptionText::head(const QJsonArray &drugs)
{
    const auto field = [&drugs](const char *key) { return drugText(firstOf(drugs, key)); };
    const QStringList place{field("prescHospital"), field("prescDept")};
    const QJsonValue amount = firstOf(drugs, "prescAmount");
    const double fee = amount.isDouble() ? amount.toDouble() : drugText(amount).toDouble();
    Head out;
    out.number = QStringLiteral("NO.") + field("prescNo");
    out.type = field("prescTypeName");
    out.date = QStringLiteral("处方日期:  ") + field("prescDate").left(10);
    out.diagnosis = QStringLiteral("诊断:  ") + field("diagnoseName");
    out.place = place.join(u'-');
    out.doctor = QStringLiteral("医生:  ") + field("doctor");
    out.pharmacist = QStringLiteral("药师:  ") + field("pharmacist");
    out.feeType = QStringLiteral("费别:  ") + field("payType");
    out.fee = QStringLiteral("药费:  ") + QString::number(fee, 'f', 2);
    return out;
}

int PrescriptionText::tableHeight(int drugCount, int room)
{
    return std::min(75 * drugCount + 205, room);
}
