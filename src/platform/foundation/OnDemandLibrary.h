#pragma once

#include <QString>
#include <QStringList>

class QLibrary;

// A library of our own that the app opens the first time something needs it,
// instead of linking it, so a start that does not need it neither links nor
// loads the libraries it links (the web engine, the camera, the code reader,
// positioning). Looked for in the program's own tree only: beside the
// program, then in ../lib/patient-client. A test run from the build names the
// build's folder too (setBuildFolder); the app never does, so no folder
// outside its tree is ever searched. Once opened it stays open for the life
// of the process. What cannot be had is said once, by what it is missing
// for. Main thread only. Each loader (the web engine's, the code engine's,
// the camera's, positioning's) keeps one in a function's static and asks it
// for its entry points, and has no state of its own.
class OnDemandLibrary
{
public:
    // purpose: what the app goes without when the library cannot be had, as
    // its one warning says ("bar codes unavailable: ...").
    OnDemandLibrary(const QString &fileName, const char *purpose);
    ~OnDemandLibrary();
    OnDemandLibrary(const OnDemandLibrary &) = delete;
    OnDemandLibrary &operator=(const OnDemandLibrary &) = delete;

    // The library's function of that name, opening the library the first
    // time; nullptr, with the reason, when the library or the function cannot
    // be had. A library that failed to open is not tried again; the first
    // failure is warned of, later ones are not.
    QFunctionPointer resolve(const char *symbol, QString *error = nullptr);
    // The same as the entry point's own type.
    template <typename Function>
    Function entry(const char *symbol, QString *error = nullptr)
    {
        return reinterpret_cast<Function>(resolve(symbol, error));
    }
    bool isLoaded() const;
    // Where the library is looked for, first match wins.
    QStringList candidates() const;

    // A folder looked in after the program's tree, for programs run where
    // they were built (tests); empty for none.
    static void setBuildFolder(const QString &folder);
    static QString buildFolder();

private:
    QString m_fileName;
    const char *m_purpose;
    QLibrary *m_library = nullptr;
    bool m_tried = false;
    bool m_warned = false;
    QString m_error;
};
