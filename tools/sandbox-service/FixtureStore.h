#pragma once

#include <QJsonObject>
#include <QString>

// The sandbox's answers: <folder>/<funcode>.json holds the whole answer
// object of one function code. Read at every request, so edits apply at once.
// Fixtures write picture addresses as "{{images}}/<file>", so they do not
// depend on the port the picture listener gets; the base is put in when the
// fixture is answered.
class FixtureStore
{
public:
    enum class Lookup { Found, Missing, Broken };

    explicit FixtureStore(QString folder);

    // Only decimal function codes name a file; anything else is Missing.
    Lookup answer(const QString &funcode, QJsonObject *out) const;
    QString folder() const { return m_folder; }

    // What "{{images}}" becomes, e.g. "http://127.0.0.1:18444/images"; while
    // empty the placeholder is left as written. Set before answering from
    // several threads.
    void setImagesBase(const QString &base) { m_imagesBase = base; }
    QString imagesBase() const { return m_imagesBase; }

private:
    QString m_folder;
    QString m_imagesBase;
};
