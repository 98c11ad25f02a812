/*
 * Holds the fixed table of the three inpatient sheets and builds the list request from it. offered
 * filters that table by the hospital's tab text, cardType picks the card code from the number and
 * the identifier's name, and listArgs assembles one page's arguments, adding cardType and
 * cardNumber only when they apply.
 */
#include "payments/models/InpatientSheets.h"

const QList<InpatientSheets::Sheet> &InpatientSheets::all()
{
    // A function-local static, built on the first call and handed out by reference, so every
    // caller shares one list whose order is the tab order; the dunning row's null detailTitle is
    // what isDunning reads.
    static const QList<Sheet> sheets{
        {QStringLiteral("日费用单"), QStringLiteral("1"), QStringLiteral("您暂无日费用清单信息！"),
         QStringLiteral("日费用单明细")},
        {QStringLiteral("总计清单"), QStringLiteral("3"), QStringLiteral("您暂无总计清单信息！"),
         QStringLiteral("总计清单明细")},
        {QStringLiteral("催款单"), QStringLiteral("2"), QStringLiteral("您暂无催款单信息！"), QString()},
    };
    return sheets;
}

QList<InpatientSheets::Sheet> InpatientSheets::offered(const QString &tabDis)
{
    QList<Sheet> sheets;
    for (const Sheet &sheet : all()) {
        // A substring test, so a tab text naming "催款单" and "日费用单" in either order yields both
        // sheets in table order.
        if (tabDis.contains(sheet.title))
            sheets.append(sheet);
    }
    return sheets;
}

QString InpatientSheets::cardType(const QString &identifierName, const QString &cardNumber)
{
    // An empty number wins over the identifier: without one, "10" is sent whatever the name.
    if (cardNumber.isEmpty())
        return QStringLiteral("10");
    if (identifierName == QStringLiteral("住院号"))
        return QStringLiteral("11");
    if (identifierName == QStringLiteral("病历号"))
        return QStringLiteral("12");
    // A null result makes listArgs leave cardType out.
    return QString();
}

QJsonObject InpatientSheets::listArgs(const Query &query)
{
    // Null fields go in as empty strings; costType is passed as it stands.
    auto text = [](const QString &value) { return value.isNull() ? QString(QLatin1String("")) : value; };
    QJsonObject args{{QStringLiteral("hosId"), text(query.hosId)},
                     {QStringLiteral("psnId"), text(query.psnId)},
                     {QStringLiteral("source"), QStringLiteral("1")},
                     {QStringLiteral("idCard"), text(query.idCard)},
                     {QStringLiteral("patName"), text(query.patName)},
                     {QStringLiteral("costType"), query.costType},
                     {QStringLiteral("pageSize"), QStringLiteral("15")},
                     {QStringLiteral("currentPage"), QString::number(query.currentPage)},
                     {QStringLiteral("lastDate"), text(query.lastDate)}};
    const QString type = cardType(query.identifierName, query.cardNumber);
    if (!type.isNull())
        args.insert(QStringLiteral("cardType"), type);
    if (!query.cardNumber.isEmpty())
        args.insert(QStringLiteral("cardNumber"), query.cardNumber);
    return args;
}
