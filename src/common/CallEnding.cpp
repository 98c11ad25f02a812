/*
 * Turns a ServiceEnding into this call's kind, carrying over failed, code and words. It then maps
 * that kind onto the load book's ending and decides which words a part shows.
 */
#include "common/CallEnding.h"

CallEnding CallEnding::of(const ServiceEnding &ending, bool unreadable)
{
    using Outcome = ServiceOutcome;
    CallEnding out;
    out.failed = ending.failed;
    out.code = ending.code;
    out.words = ending.words;
    switch (ending.outcome) {
    case Outcome::Success:
        // A success whose body could not be read becomes Unreadable: it is marked failed, its code
        // is cleared and its words become the fixed text.
        if (!unreadable) {
            out.kind = Kind::Answered;
            return out;
        }
        out.kind = Kind::Unreadable;
        out.failed = true;
        out.code = QJsonValue();
        out.words = unreadableText();
        return out;
    case Outcome::Failure:
        // A failure whose code matches isUnreached counts as NoAnswer; any other code counts as a
        // refusal.
        out.kind = isUnreached(ending.code) ? Kind::NoAnswer : Kind::Refused;
        return out;
    case Outcome::Quiet:
        out.kind = Kind::Refused;
        return out;
    case Outcome::Transport:
        out.kind = Kind::NoAnswer;
        return out;
    case Outcome::Unsent:
        out.kind = Kind::Unsent;
        return out;
    // Pending, Cancelled and Abandoned fall through to Cancelled below, as does any outcome not
    // listed.
    case Outcome::Pending:
    case Outcome::Cancelled:
    case Outcome::Abandoned:
        break;
    }
    out.kind = Kind::Cancelled;
    return out;
}

LoadBook::Ending CallEnding::forTheBook() const
{
    switch (kind) {
    case Kind::Answered:
        return LoadBook::Ending::Answered;
    case Kind::Refused:
        return LoadBook::Ending::Refused;
    case Kind::NoAnswer:
    // Unreadable and Unsent are reported to the book as Unanswered, the same as NoAnswer.
    case Kind::Unreadable:
    case Kind::Unsent:
        return LoadBook::Ending::Unanswered;
    case Kind::Cancelled:
        break;
    }
    return LoadBook::Ending::Cancelled;
}

QString CallEnding::wordsForThePart() const
{
    // Only Refused, Unreadable and Unsent keep their words. For example, Unreadable yields
    // "加载失败，请稍后重试".
    return kind == Kind::NoAnswer || kind == Kind::Answered || kind == Kind::Cancelled ? QString() : words;
}

QString CallEnding::unreadableText()
{
    return QStringLiteral("加载失败，请稍后重试");
}

bool CallEnding::isUnreached(const QJsonValue &code)
{
    return code == QJsonValue(QStringLiteral("9999"));
}
