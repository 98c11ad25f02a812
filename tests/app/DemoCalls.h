#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// A call of every code the app sends, with the arguments its screens send
// for the demo person (880001, signed in) against the demo's records: what
// the demo judges a code by (DemoTruth) where a screen's own call tells
// nothing (the demo refused it). It says nothing of what a code is: that is
// for the demo to show.
class DemoCalls
{
public:
    // The code's calls; none for a code the demo has no answer for.
    static QList<QJsonObject> of(const QString &funcode);
    // Every code with a call.
    static QStringList codes();
};
