#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What every function code the app sends is, in one table: whether it reads
// or changes something on the service, and whose it is. The request scope
// acts on it, so no screen decides it by habit:
// - a write goes once: while one of the screen's writes is on its way, no
//   write of the screen is sent again (a second tap, a key, a confirmation
//   answered twice);
// - a call of the signed-in person's is never sent while nobody is signed
//   in, whatever its argument keys; a call for anyone goes as it is (a
//   doctor's page names whoever is signed in, or nobody).
class ServiceCodes
{
public:
    enum class Kind { Read, Write };
    enum class Whose { Person, Anyone };

    struct Entry
    {
        const char16_t *funcode;
        Kind kind;
        Whose whose;
        const char *what;
    };

    // The code's entry, or none for a code the table does not know.
    static const Entry *find(QStringView funcode);
    static const QList<Entry> &all();

    // A code the table does not know counts as a write of the person's: it
    // goes once, and never for nobody. The tests hold every code sent to the table.
    static bool writes(QStringView funcode);
    static bool isThePersons(QStringView funcode);
};
