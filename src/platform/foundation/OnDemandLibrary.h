#pragma once

#include <QString>
#include <QStringList>

class QLibrary;

// A library of our own that the app opens the first time something needs it,
// instead of linking it, so a start that does not need it neither links nor
// loads the libraries it links (the web engine, the camera, the code reader,
// positioning). Looked for beside the program, then in
// ../lib/patient-client, then in the build's folder; once opened it stays
// open for the life of the process. Main thread only.
class OnDemandLibrary
{
public:
    explicit OnDemandLibrary(const QString &fileName);
    ~OnDemandLibrary();
    OnDemandLibrary(const OnDemandLibrary &) = delete;
    OnDemandLibrary &operator=(const OnDemandLibrary &) = delete;

    // The library's function of that name, opening the library the first
    // time; nullptr, with the reason, when the library or the function cannot
    // be had. A library that failed to open is not tried again.
    QFunctionPointer resolve(const char *symbol, QString *error = nullptr);
    bool isLoaded() const;
    // Where the library is looked for, first match wins.
    QStringList candidates() const;

private:
    QString m_fileName;
    QLibrary *m_library = nullptr;
    bool m_tried = false;
    QString m_error;
};
