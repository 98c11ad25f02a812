#include "sandbox-service/SandboxAccountBook.h"

namespace {
QString accountBookText(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(qint64(value.toDouble())) : value.toString();
}
} // namespace

void SandboxAccountBook::record(const QString &funcode, const QJsonObject &args, const QJsonArray &hosCardList)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const QString psnId = accountBookText(args.value(QStringLiteral("psnId")));
    if (psnId.isEmpty())
        return;
    Changes &changes = m_changes[psnId];
    if (funcode == QStringLiteral("100206")) {
        QJsonObject card;
        for (const char *key : {"psnId", "cardType", "cardNumber", "hosId", "appImei"})
            card.insert(QLatin1String(key), accountBookText(args.value(QLatin1String(key))));
        card.insert(QStringLiteral("cardTypeName"), QStringLiteral("就诊卡"));
        card.insert(QStringLiteral("hosName"), QString());
        for (const QJsonValue &hospital : hosCardList) {
            for (const QJsonValue &type : hospital.toObject().value(QStringLiteral("cardList")).toArray()) {
                const QJsonObject entry = type.toObject();
                if (accountBookText(entry.value(QStringLiteral("hosId"))) == card.value(QStringLiteral("hosId")).toString()
                    && accountBookText(entry.value(QStringLiteral("cardType"))) == card.value(QStringLiteral("cardType")).toString()) {
                    card.insert(QStringLiteral("cardTypeName"), entry.value(QStringLiteral("cardTypeName")));
                    card.insert(QStringLiteral("hosName"), entry.value(QStringLiteral("hosName")));
                }
            }
        }
        card.insert(QStringLiteral("defaultFlag"), QStringLiteral("0"));
        card.insert(QStringLiteral("id"), QString::number(m_nextId++));
        changes.added.append(card);
    } else if (funcode == QStringLiteral("100208")) {
        changes.deleted.insert(accountBookText(args.value(QStringLiteral("id"))));
    } else if (funcode == QStringLiteral("10020601")) {
        changes.defaultId = accountBookText(args.value(QStringLiteral("id")));
    } else if (funcode == QStringLiteral("100204")) {
        changes.name = accountBookText(args.value(QStringLiteral("name")));
    }
}

QJsonArray SandboxAccountBook::cardsOf(const QString &psnId, const QJsonArray &fixtureCards) const
{
    const Changes changes = m_changes.value(psnId);
    QJsonArray all = fixtureCards;
    for (const QJsonValue &value : changes.added)
        all.append(value);
    QJsonArray cards;
    for (const QJsonValue &value : all) {
        QJsonObject card = value.toObject();
        const QString id = accountBookText(card.value(QStringLiteral("id")));
        if (changes.deleted.contains(id))
            continue;
        if (!changes.defaultId.isEmpty())
            card.insert(QStringLiteral("defaultFlag"), id == changes.defaultId ? QStringLiteral("1") : QStringLiteral("0"));
        cards.append(card);
    }
    return cards;
}

QJsonObject SandboxAccountBook::apply(const QString &funcode, const QJsonObject &args, const QJsonObject &answer) const
{
    if (funcode != QStringLiteral("100207") && funcode != QStringLiteral("100203"))
        return answer;
    const std::lock_guard<std::mutex> lock(m_mutex);
    const QString psnId = accountBookText(args.value(QStringLiteral("psnId")));
    if (!m_changes.contains(psnId))
        return answer;
    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    if (data.contains(QStringLiteral("cardList")))
        data.insert(QStringLiteral("cardList"), cardsOf(psnId, data.value(QStringLiteral("cardList")).toArray()));
    const QString name = m_changes.value(psnId).name;
    if (funcode == QStringLiteral("100203") && !name.isEmpty())
        data.insert(QStringLiteral("name"), name);
    QJsonObject out = answer;
    out.insert(QStringLiteral("data"), data);
    return out;
}
