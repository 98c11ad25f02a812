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
//   doctor's page names whoever is signed in, or nobody);
// - a read that answers one record of the person's (an order, a charge, a
//   report) names the argument that asks for it: its answer is believed only
//   as a record's reader reads it, the record asked or none.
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
        // The argument naming the one record the code answers; none for a
        // code that answers anything else (a list, a text, a write).
        const char16_t *record = nullptr;
    };

    // The code's entry, or none for a code the table does not know.
    static const Entry *find(QStringView funcode);
    static const QList<Entry> &all();

    // A code the table does not know counts as a write of the person's: it
    // goes once, and never for nobody. The tests hold every code sent to the table.
    static bool writes(QStringView funcode);
    static bool isThePersons(QStringView funcode);
    // The argument naming the one record the code answers, or a null text.
    static QString recordArgument(QStringView funcode);
};
