#pragma once

#include "hospitals/models/HospitalInformation.h"

#include <QString>

// The texts of the guide's introduction pane, from the hospital information
// (100501, mapType "1").
class HospitalIntroduction
{
public:
    explicit HospitalIntroduction(const HospitalInformation &information = {});

    QString name() const;
    // "等级:" with the level, or "暂无" when the answer had none.
    QString levelText() const;
    QString addressText() const;
    QString webAddress() const;
    QString takeAddressText() const;
    QString phone() const;
    QString introductionText() const;
    QString photoAddress() const;
    // The position as handed to the map page, as text.
    QString longitude() const;
    QString latitude() const;

    // "&mdash;", "&rdquo;", "&ldquo;" and "<br>" as the characters they
    // stand for, in that order; other entities stay as typed.
    static QString replaceEntities(const QString &text);

private:
    HospitalInformation m_information;
};
