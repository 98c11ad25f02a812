#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// The one rule for addresses that come from the service or from a screen's
// parameters before anything opens, loads or fetches them: a web address
// (http or https) with a host. Anything else (javascript:, file:, data:, app
// schemes, relative or empty text) is refused.
namespace WebAddress {

bool isWebAddress(const QUrl &url);
// The text as an address, or an empty QUrl when it is not a web address.
QUrl fromServiceText(const QString &text);
// Whether both are web addresses of one origin: scheme, host and port (the
// scheme's default when none is written).
bool sameOrigin(const QUrl &a, const QUrl &b);

// The base address with the items appended to its query (after any query it
// already has), each key and value percent-encoded, so a value holding "&",
// "=", "+", "#" or "%" stays one value. Every query built from values goes
// through here.
using QueryItems = QList<QPair<QString, QString>>;
QUrl withQuery(const QUrl &base, const QueryItems &items);

} // namespace WebAddress
