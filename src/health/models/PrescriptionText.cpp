/*
 * Turns PrescriptionDrug values into the texts of the prescription detail. drug() gives one drug's
 * name, amount and dosing lines. head() fills the prescription's head, taking each field through
 * firstOf from the first drug that has it. emptyHead() gives the captions alone, for use before
 * any answer, and tableHeight() sizes the bordered drug table.
 */
#include "health/models/PrescriptionText.h"

#include "models/MoneyText.h"

#include <algorithm>

namespace {

// The first drug's value that is not empty.
QString firstOf(const QList<PrescriptionDrug> &drugs, QString PrescriptionDrug::*field)
{
    // Walks the drugs in list order, so an earlier drug's value wins over a later one's; an empty
    // list, or a field empty in every drug, gives an empty string.
    for (const PrescriptionDrug &drug : drugs) {
        if (!(drug.*field).isEmpty())
            return drug.*field;
    }
    return QString();
}
} // namespace

PrescriptionText::Drug PrescriptionText::drug(const PrescriptionDrug &entry)
{
    Drug out;
    out.labelName = entry.drugName;
    // Without its quantity a drug shows its strength and pack (drugSpec) alone: units of no number say nothing.
    out.labelAmount = entry.amount ? entry.drugSpec + QString(10, u' ') + QString::number(*entry.amount) + entry.units
                                   : entry.drugSpec;
    // Example: administration "口服", frequency "tid", dosage "1" and grugUnits "片" give "口服,  tid,
    // 1片/次"; an empty field still leaves its separator in place.
    out.labelTimes = entry.administration + QStringLiteral(",  ") + entry.frequency + QStringLiteral(",  ")
                     + entry.dosage + entry.grugUnits + QStringLiteral("/次");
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

PrescriptionText::Head PrescriptionText::head(const QList<PrescriptionDrug> &drugs)
{
    const auto field = [&drugs](QString PrescriptionDrug::*member) { return firstOf(drugs, member); };
    // The hospital and department are joined with "-" later, and an empty part keeps its hyphen: a
    // hospital without a department gives "hospital-".
    const QStringList place{field(&PrescriptionDrug::prescHospital), field(&PrescriptionDrug::prescDept)};
    Head out;
    out.number = QStringLiteral("NO.") + field(&PrescriptionDrug::prescNo);
    out.type = field(&PrescriptionDrug::prescTypeName);
    // left(10) keeps at most the first ten characters of the date text; a shorter text stays
    // whole.
    out.date = QStringLiteral("处方日期:  ") + field(&PrescriptionDrug::prescDate).left(10);
    out.diagnosis = QStringLiteral("诊断:  ") + field(&PrescriptionDrug::diagnoseName);
    out.place = place.join(u'-');
    out.doctor = QStringLiteral("医生:  ") + field(&PrescriptionDrug::doctor);
    out.pharmacist = QStringLiteral("药师:  ") + field(&PrescriptionDrug::pharmacist);
    out.feeType = QStringLiteral("费别:  ") + field(&PrescriptionDrug::payType);
    // When MoneyText::amount gives no value for the fee text, the caption stands alone with
    // nothing after it.
    out.fee = QStringLiteral("药费:  ") + MoneyText::amount(field(&PrescriptionDrug::prescAmount)).value_or(QString());
    return out;
}

int PrescriptionText::tableHeight(int drugCount, int room)
{
    // Example: 3 drugs give 75 × 3 + 205 = 430, which is cut to room when room is smaller; zero
    // drugs give 205.
    return std::min(75 * drugCount + 205, room);
}
