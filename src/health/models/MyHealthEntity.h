#pragma once

#include "health/models/AllergicEntity.h"
#include "health/models/DrugEntity.h"
#include "health/models/PastEntity.h"
#include "health/models/SlowEntity.h"

#include <QList>
#include <QMetaType>
#include <QString>

// The health file as the overview (101520) sends it. The text getters give
// "无" (indicators) or "0" (counts) for a value that is absent or empty;
// which texts were sent at all is kept apart for isNull().
class MyHealthEntity
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    // An element that lacks a required field refuses the whole answer.
    Q_CLASSINFO("checked", "allergicHistoryList,slowHistoryList,pastHistoryList,recentDrugList")
    Q_PROPERTY(QString height READ storedHeight WRITE setHeight)
    Q_PROPERTY(QString weight READ storedWeight WRITE setWeight)
    Q_PROPERTY(QString bloodType READ storedBloodType WRITE setBloodType)
    Q_PROPERTY(QString bloodTypeRH READ storedBloodTypeRH WRITE setBloodTypeRH)
    Q_PROPERTY(QString examNum READ storedExamNum WRITE setExamNum)
    Q_PROPERTY(QString labNum READ storedLabNum WRITE setLabNum)
    Q_PROPERTY(QList<AllergicEntity> allergicHistoryList MEMBER allergicHistoryList)
    Q_PROPERTY(QList<SlowEntity> slowHistoryList MEMBER slowHistoryList)
    Q_PROPERTY(QList<PastEntity> pastHistoryList MEMBER pastHistoryList)
    Q_PROPERTY(QList<DrugEntity> recentDrugList MEMBER recentDrugList)
public:
    bool operator==(const MyHealthEntity &) const = default;

    // Tag 1: "无", tag 2: "0", any other tag: a null text, for an absent or empty value.
    static QString validString(const QString &text, int tag);

    QString height() const { return validString(m_height, 1); }
    QString weight() const { return validString(m_weight, 1); }
    QString bloodType() const { return validString(m_bloodType, 1); }
    QString bloodTypeRH() const { return validString(m_bloodTypeRH, 1); }
    QString examNum() const { return validString(m_examNum, 2); }
    QString labNum() const { return validString(m_labNum, 2); }
    // "65kg" / "170cm", or "无".
    QString getValidedWeight() const;
    QString getValidedHeight() const;
    // No list element and no text sent (an empty text counts as sent).
    bool isNull() const;

    QString storedHeight() const { return m_height; }
    QString storedWeight() const { return m_weight; }
    QString storedBloodType() const { return m_bloodType; }
    QString storedBloodTypeRH() const { return m_bloodTypeRH; }
    QString storedExamNum() const { return m_examNum; }
    QString storedLabNum() const { return m_labNum; }
    void setHeight(const QString &value) { store(m_height, value, Height); }
    void setWeight(const QString &value) { store(m_weight, value, Weight); }
    void setBloodType(const QString &value) { store(m_bloodType, value, BloodType); }
    void setBloodTypeRH(const QString &value) { store(m_bloodTypeRH, value, BloodTypeRH); }
    void setExamNum(const QString &value) { store(m_examNum, value, ExamNum); }
    void setLabNum(const QString &value) { store(m_labNum, value, LabNum); }

    QList<AllergicEntity> allergicHistoryList;
    QList<SlowEntity> slowHistoryList;
    QList<PastEntity> pastHistoryList;
    QList<DrugEntity> recentDrugList;

private:
    enum Field { Height = 1, Weight = 2, BloodType = 4, BloodTypeRH = 8, ExamNum = 16, LabNum = 32 };
    void store(QString &field, const QString &value, Field which)
    {
        field = value;
        m_stored |= which;
    }

    QString m_height;
    QString m_weight;
    QString m_bloodType;
    QString m_bloodTypeRH;
    QString m_examNum;
    QString m_labNum;
    int m_stored = 0;
};

Q_DECLARE_METATYPE(MyHealthEntity)
