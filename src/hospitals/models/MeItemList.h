#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The item rows of the me tab, from the parameters of whatever hospital is
// chosen when the tab loads (KQConfigure::parameters()).
class MeItemList
{
public:
    struct Item
    {
        QString title;
        QString icon; // bundle picture name
        bool operator==(const Item &) const = default;
    };

    static QString collect() { return QStringLiteral("我的收藏"); }
    static QString hospitalization() { return QStringLiteral("住院清单"); }
    static QString share() { return QStringLiteral("软件分享"); }
    static QString contact() { return QStringLiteral("联系客服"); }
    static QString feedback() { return QStringLiteral("意见反馈"); }

    // "我的收藏" unless IF_COLLECT, "住院清单" unless IF_HOSPITAL_INFO,
    // "软件分享", "联系客服" when a phone is set, "意见反馈".
    static QList<Item> fromParameters(const QHash<QString, QString> &parameters);
    // The two phone parameters as texts ("" when missing).
    static QString companyPhone(const QHash<QString, QString> &parameters);
    static QString hospitalPhone(const QHash<QString, QString> &parameters);
};
