#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>

// The one object a page's script sees over the web channel: it hands the
// calls of the allowed global functions to the page's owner. Lives on the
// main thread, where the channel delivers.
class ScriptBridge : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QString &name, const QVariantList &arguments)>;

    ScriptBridge(QStringList allowed, Handler handler, QObject *parent = nullptr);

    Q_INVOKABLE void call(const QString &name, const QVariantList &arguments);

    // The document-creation script: the channel's client and the global
    // functions, which queue their calls until the channel is up.
    static QString pageScript(const QStringList &names);
    static QString objectName() { return QStringLiteral("pcNativeBridge"); }

private:
    QStringList m_allowed;
    Handler m_handler;
};
