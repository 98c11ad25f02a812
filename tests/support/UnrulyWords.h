#pragma once

#include <QChar>
#include <QString>

// Words as a service may send them in any field: 200,005 characters on 301
// lines, with NUL, BEL, ESC and a right-to-left override among them; and
// what a screen shows of them.
namespace UnrulyWords {

inline QString sent()
{
    const QString first = QStringLiteral("\u202e您有") + QChar(0) + QStringLiteral("\u0007未支付\u001b的订单");
    const QString lines = first + QStringLiteral("\n请先支付").repeated(300);
    return lines + QStringLiteral("字").repeated(200005 - lines.size());
}

// Four lines without what steers or hides, cut with "…".
inline QString shown()
{
    return QStringLiteral("您有未支付的订单\n请先支付\n请先支付\n请先支付…");
}

} // namespace UnrulyWords
