#pragma once

#include "common/LoadBook.h"
#include "service/ServiceCallbacks.h"

#include <QJsonValue>
#include <QString>

// How a call ended, classified once from what the service request handed
// over (ServiceEnding) and whether its answer could be read: what the
// request scope says of it, and what its part draws.
struct CallEnding
{
    enum class Kind {
        Answered,   // an answer of the type asked
        Refused,    // refused by a code, with words or without
        NoAnswer,   // none came: the transport failed, or the client said so ("9999")
        Unreadable, // one came that is not the type asked
        Unsent,     // never sent: no token could be had to sign it
        Cancelled,  // cancelled or abandoned
    };
    Kind kind = Kind::Cancelled;
    // Whether it reaches the call's failure path, with this code and these words.
    bool failed = false;
    QJsonValue code;
    QString words;

    static CallEnding of(const ServiceEnding &ending, bool unreadable);

    // No usable answer: none, none it could read, or none sent.
    bool isUnusable() const { return kind == Kind::NoAnswer || kind == Kind::Unreadable || kind == Kind::Unsent; }
    LoadBook::Ending forTheBook() const;
    // What the part says: a refusal's words, an unusable ending's own (but
    // for no answer at all, which the part says in its own).
    QString wordsForThePart() const;

    // What an answer that is not the type asked for says.
    static QString unreadableText();
    // A failure's code that says no answer came: the client's own "9999".
    static bool isUnreached(const QJsonValue &code);
};
