/*
 * Reads one drug row of a prescription answer into a PrescriptionDrug, field by field.
 */
#include "health/models/PrescriptionDrug.h"

#include "platform/json/ServiceValue.h"
#include "platform/json/WholeNumber.h"

PrescriptionDrug PrescriptionDrug::from(const QJsonObject &drug)
{
    // Every field except amount goes through ServiceValue::text under its own key, grugUnits
    // included, so each key here must match the answer's key exactly.
    const auto text = [&drug](QStringView key) { return ServiceValue::text(drug.value(key)); };
    PrescriptionDrug out;
    out.drugName = text(u"drugName");
    out.drugSpec = text(u"drugSpec");
    // amount alone is read by WholeNumber::of rather than as text.
    out.amount = WholeNumber::of(drug.value(u"amount"));
    out.units = text(u"units");
    out.administration = text(u"administration");
    out.frequency = text(u"frequency");
    out.dosage = text(u"dosage");
    out.grugUnits = text(u"grugUnits");
    out.prescNo = text(u"prescNo");
    out.prescTypeName = text(u"prescTypeName");
    out.prescDate = text(u"prescDate");
    out.diagnoseName = text(u"diagnoseName");
    out.prescHospital = text(u"prescHospital");
    out.prescDept = text(u"prescDept");
    out.doctor = text(u"doctor");
    out.pharmacist = text(u"pharmacist");
    out.payType = text(u"payType");
    out.prescAmount = text(u"prescAmount");
    return out;
}
