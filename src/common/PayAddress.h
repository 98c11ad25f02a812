#pragma once

#include <QString>
#include <QUrl>

// The addresses of the hospital platform's payment pages. The base is the
// chosen hospital's own "KQVIA_PAYFOR_URL" row, else the parameter as any
// screen reads it; only an https address serves: an order (and a card on the
// pay desk) never travels in clear. Every id goes
// into the query percent-encoded, so an id holding "&" or "#" stays one value.
class PayAddress
{
public:
    // Empty when no parameter table is stored; the pages are empty when the base is no https address.
    static QString base();

    static QUrl registration(const QString &base, const QString &orderId);  // payBank.do
    static QUrl charge(const QString &base, const QString &platOrderId);    // clinicalPay.do
    static QUrl checkup(const QString &base, const QString &platCheckupId); // checkUpPay.do

private:
    static QUrl page(const QString &base, const QString &name, const QString &orderId);
};
