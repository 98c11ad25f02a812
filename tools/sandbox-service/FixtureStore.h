#pragma once

#include <QJsonObject>
#include <QString>

// The sandbox's answers: <folder>/<funcode>.json holds the whole answer
// object of one function code. Read at every request, so edits apply at once.
class FixtureStore
{
public:
    enum class Lookup { Found, Missing, Broken };

    explicit FixtureStore(QString folder);

    // Only decimal function codes name a file; anything else is Missing.
    Lookup answer(const QString &funcode, QJsonObject *out) const;
    QString folder() const { return m_folder; }

private:
    QString m_folder;
};
