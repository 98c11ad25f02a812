#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtGlobal>

// The sandbox's answers: <folder>/<funcode>.json holds the answer of one
// function code. Read at every request, so edits apply at once.
//
// A file is either the whole answer object, or a list of answers chosen by
// the request's arguments, where one function code serves several purposes:
//   {"choices": [{"when": {"typeFlag": "5"}, "answer": {...}},
//                {"answer": {...}}]}
// The first choice whose "when" values all equal the request's arguments (as
// text) and whose "like" patterns all match them whole answers; a choice
// without either matches any request.
//
// Placeholders put in when the fixture is answered:
// - "{{images}}/<file>": the picture listener's base, so fixtures do not
//   depend on its port; "{{pages}}/<file>" the same for our stand-in pages;
// - "{{now}}", "{{now-90s}}", "{{now+2d|yyyyMMdd}}": the sandbox's clock moved
//   by seconds, minutes, hours or days (s, m, h, d), in the service's time
//   zone, written with the pattern after "|" (default "yyyy/MM/dd HH:mm:ss"),
//   so order windows and reminders stay current in the demo.
class FixtureStore
{
public:
    enum class Lookup { Found, Missing, Broken, NoMatch };

    explicit FixtureStore(QString folder);

    // Only decimal function codes name a file; anything else is Missing.
    Lookup answer(const QString &funcode, QJsonObject *out) const;
    Lookup answer(const QString &funcode, const QJsonObject &args, qint64 nowMSecs, QJsonObject *out) const;
    QString folder() const { return m_folder; }
    // Every answer the file of a function code holds, in its order.
    QList<QJsonObject> answers(const QString &funcode, qint64 nowMSecs) const;

    // What "{{images}}" becomes, e.g. "http://127.0.0.1:18444/images"; while
    // empty the placeholder is left as written. Set before answering from
    // several threads.
    void setImagesBase(const QString &base) { m_imagesBase = base; }
    QString imagesBase() const { return m_imagesBase; }
    // The same for "{{pages}}", the address of our stand-in pages.
    void setPagesBase(const QString &base) { m_pagesBase = base; }
    // "{{securePages}}": the same pages on the HTTPS listener.
    void setSecurePagesBase(const QString &base) { m_securePagesBase = base; }

    // The placeholders of times relative to now, put in; exposed for tests.
    static QByteArray withTimes(QByteArray text, qint64 nowMSecs);

private:
    Lookup readDocument(const QString &funcode, qint64 nowMSecs, QJsonObject *out) const;

    QString m_folder;
    QString m_imagesBase;
    QString m_pagesBase;
    QString m_securePagesBase;
};
