#pragma once

#include <QString>

// The app's own folders. Everything lives under one data root, which the
// environment variable PATIENT_CLIENT_DATA_ROOT can move (tests, demos).
class AppDirectories
{
public:
    static QString dataRoot();
    static QString documents(); // "Documents": the message store and the head picture
    static QString library();   // "Library": preferences and the medication store
    static QString caches();    // "Library/Caches": remote pictures
    // Creates path with its missing parents, and returns it. Folders are
    // owner-only (0700): those made here, and those between the data root and
    // path that an older version made open to others.
    static QString ensure(const QString &path);
    static bool makePath(const QString &path);

    // Deletes Documents with everything in it; never follows a link out of the root.
    static void removeDocuments();

    // Tests point the root somewhere else without touching the environment.
    static void setDataRootOverride(const QString &path);
};
