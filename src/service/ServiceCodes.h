#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringView>

// What every function code the app sends is, in one table: whether it reads
// or changes something on the service, and whose it is. The call policy
// (CallPolicy) acts on it for every caller, so no screen decides it by habit:
// - a write goes once: while it is on its way, the same write (what it
//   changes: writeKey()) is not sent again by anyone, from any screen;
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

    // What a write changes, as a key: its code and its arguments, but those
    // that carry the clock (a consent's signing time), so the same write
    // pressed a minute later is the same write; writes about one record (a
    // card made the default one, the same card deleted) share the record's
    // key. The person it is sent for is no part of it (CallPolicy adds it).
    static QString writeKey(QStringView funcode, const QJsonObject &args);
    // Whether a person presses the write, which then covers the whole window
    // until it ends; a write a screen sends by itself (the unread count
    // reported as it opens) covers nothing.
    static bool isPressed(QStringView funcode);

    // Writes about one record, by the record and the argument naming it.
    struct Subject
    {
        const char16_t *funcode;
        const char16_t *record;
        const char16_t *argument;
    };
    static const QList<Subject> &subjects();
    // The arguments that carry the clock, by code: "signDate", or
    // "messageList/messageDT" for a field of each entry of a list.
    struct ClockArgument
    {
        const char16_t *funcode;
        const char16_t *path;
    };
    static const QList<ClockArgument> &clockArguments();
};
