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
// - every read says what it answers: a list (or a page of one), one record
//   of an id (an order, a charge, a report, a package, a doctor, a news
//   item) with the argument that asks for it, whose answer is believed only
//   as a record's reader reads it, the record asked or none; or one thing
//   that is no record, with why.
class ServiceCodes
{
public:
    enum class Kind { Read, Write };
    enum class Whose { Person, Anyone };

    // What a read answers; a write answers None. No read is left None: the
    // table's test holds it.
    enum class Answers { None, List, Record, Thing };
    struct Answer
    {
        Answers kind = Answers::None;
        // A record: the argument naming the one record the code answers.
        const char16_t *record = nullptr;
        // A thing: why it is no record of an id.
        const char *why = nullptr;
    };
    static constexpr Answer list() { return {Answers::List}; }
    static constexpr Answer record(const char16_t *argument) { return {Answers::Record, argument}; }
    static constexpr Answer thing(const char *why) { return {Answers::Thing, nullptr, why}; }

    struct Entry
    {
        const char16_t *funcode;
        Kind kind;
        Whose whose;
        const char *what;
        Answer answer = {};
    };

    // The code's entry, or none for a code the table does not know.
    static const Entry *find(QStringView funcode);
    static const QList<Entry> &all();

    // A code the table does not know counts as a write of the person's: it
    // goes once, and never for nobody. The tests hold every code sent to the table.
    static bool writes(QStringView funcode);
    static bool isThePersons(QStringView funcode);
    // What the code answers; None for a write and a code the table does not know.
    static Answers answers(QStringView funcode);
    // The argument naming the one record the code answers, or a null text.
    static QString recordArgument(QStringView funcode);
    // Why the one thing the code answers is no record, or a null text.
    static QString whyNoRecord(QStringView funcode);
};
