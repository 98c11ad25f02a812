#pragma once

#include "health/models/PrescriptionDrug.h"

#include <QList>
#include <QString>

// What the prescription detail shows of a 101515 answer: a drug's three
// lines, and the head and foot. The answer is a list of drugs; the
// prescription's own fields (number, type, date, diagnosis, place, doctor,
// pharmacist, fee type and fee) are taken from the first drug that carries
// each.
class PrescriptionText
{
public:
    struct Drug
    {
        QString labelName;
        QString labelAmount;
        QString labelTimes;
    };
    struct Head
    {
        QString number;
        QString type;
        QString date;
        QString diagnosis;
        QString place;
        QString doctor;
        QString pharmacist;
        QString feeType;
        QString fee;
    };

    static Drug drug(const PrescriptionDrug &entry);
    // Before the answer: the captions alone.
    static Head emptyHead();
    static Head head(const QList<PrescriptionDrug> &drugs);
    // The bordered table: 75 a drug and 205 for head, "Rp" and foot, at most the room there is.
    static int tableHeight(int drugCount, int room);
};
