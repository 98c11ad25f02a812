/*
 * Joins a page's script to native code. pageScript builds one self-invoking script that embeds the
 * web channel's client and defines one global function for each name. Those functions forward
 * their calls through the channel object named by objectName to call. call passes them on to the
 * handler, but only for the names allowed at construction. Calls made before the channel connects
 * are queued and sent in order once it is up.
 */
#include "ScriptBridge.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

ScriptBridge::ScriptBridge(QStringList allowed, Handler handler, QObject *parent)
    : QObject(parent), m_allowed(std::move(allowed)), m_handler(std::move(handler))
{ }

void ScriptBridge::call(const QString &name, const QVariantList &arguments)
{
    // Only what the screen asked for, whatever the page sends.
    if (m_allowed.contains(name) && m_handler)
        m_handler(name, arguments);
}

QString ScriptBridge::pageScript(const QStringList &names)
{
    QFile client(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    // If the client resource cannot be read, the result is an empty string and no bridge script is
    // produced.
    if (!client.open(QIODevice::ReadOnly))
        return QString();
    // The names go in as a JSON array literal in place of %1. The embedded connect loop retries
    // every 10 ms for up to 500 tries, roughly five seconds; after that the queued calls are never
    // sent.
    const QString list =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact));
    // The channel's client stays inside the function: the page sees only its globals.
    return QStringLiteral("(function () {\n'use strict';\n") + QString::fromUtf8(client.readAll())
           + QStringLiteral(R"JS(
var names = %1;
var pending = [];
var bridge = null;
function send(name, args) {
  if (bridge) bridge.call(name, args); else pending.push([name, args]);
}
names.forEach(function (name) {
  window[name] = function () { send(name, Array.prototype.slice.call(arguments)); };
});
var tries = 0;
function connect() {
  if (typeof qt === 'undefined' || !qt.webChannelTransport) {
    if (++tries < 500) setTimeout(connect, 10);
    return;
  }
  new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.%2;
    pending.splice(0).forEach(function (c) { bridge.call(c[0], c[1]); });
  });
}
connect();
})();
)JS")
                 .arg(list, objectName());
}
