/*
 * Decides, before a call goes, whether it may: a person's call is withheld while nobody is signed
 * in or when it names another person's id, and a write is held back while the same write is on its
 * way. Writes that went are kept in one app-wide table, keyed by the signed-in person's id, a bar
 * and ServiceCodes::writeKey. Finished ones are dropped at each look rather than when they end, so
 * verdict is asked before sending and writeSent after.
 */
#include "service/CallPolicy.h"

#include "core/Session.h"
#include "platform/json/ServiceValue.h"
#include "service/ServiceCodes.h"

#include <QHash>

namespace {

// The writes on their way, by person and what they change. Finished ones
// are let go as they are found.
QHash<QString, ServiceRequestPtr> &writes()
{
    static QHash<QString, ServiceRequestPtr> held;
    return held;
}

void letGoOfFinished()
{
    writes().removeIf([](const QHash<QString, ServiceRequestPtr>::iterator it) { return it.value()->isFinished(); });
}

} // namespace

CallPolicy::Verdict CallPolicy::verdict(const QString &funcode, const QJsonObject &args)
{
    // Withheld is checked first, so a person's write for nobody is Withheld, never OnItsWay.
    if (isWithheld(funcode, args))
        return Verdict::Withheld;
    if (ServiceCodes::writes(funcode) && isOnItsWay(funcode, args))
        return Verdict::OnItsWay;
    return Verdict::Go;
}

bool CallPolicy::isWithheld(const QString &funcode, const QJsonObject &args)
{
    if (!ServiceCodes::isThePersons(funcode))
        return false;
    if (!Session::isSignedIn())
        return true;
    // An id kept from before a change of person is not the person's.
    const QJsonValue named = args.value(QStringLiteral("psnId"));
    // Only a non-empty text id counts: args {"psnId":"42"} while "7" is signed in is withheld,
    // while a missing or numeric psnId passes.
    return named.isString() && !named.toString().isEmpty() && named.toString() != Session::psnId();
}

QString CallPolicy::writeKey(const QString &funcode, const QJsonObject &args)
{
    return Session::psnId() + u'|' + ServiceCodes::writeKey(funcode, args);
}

bool CallPolicy::isOnItsWay(const QString &funcode, const QJsonObject &args)
{
    letGoOfFinished();
    return writes().contains(writeKey(funcode, args));
}

void CallPolicy::writeSent(const QString &funcode, const QJsonObject &args, const ServiceRequestPtr &request)
{
    letGoOfFinished();
    if (request && !request->isFinished())
        writes().insert(writeKey(funcode, args), request);
}

int CallPolicy::writesOnTheirWay()
{
    letGoOfFinished();
    return int(writes().size());
}

void CallPolicy::abandonAll()
{
    // The table is emptied before any request is abandoned.
    for (const ServiceRequestPtr &request : std::exchange(writes(), {}))
        request->abandon();
}

AskedRecord CallPolicy::askedRecord(const QString &funcode, const QJsonObject &args)
{
    const QString argument = ServiceCodes::recordArgument(funcode);
    return AskedRecord{argument.isNull() ? QString() : ServiceValue::text(args.value(argument))};
}

bool CallPolicy::answersOneRecord(const QString &funcode)
{
    return !ServiceCodes::recordArgument(funcode).isNull();
}
