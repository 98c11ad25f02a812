/*
 * Copies one store row, as LocalDBManager::rows returns it, into a StoredMessage field by field,
 * taking each column by name.
 */
#include "messages/models/StoredMessage.h"

StoredMessage StoredMessage::from(const QVariantMap &row)
{
    // A key the map lacks gives an empty text, so a table without that column leaves the field
    // empty.
    const auto text = [&row](const QString &column) { return row.value(column).toString(); };
    StoredMessage message;
    message.read = text(QStringLiteral("read"));
    message.date = text(QStringLiteral("date"));
    message.notificationBody = text(QStringLiteral("notificationBody"));
    message.orderId = text(QStringLiteral("orderId"));
    message.hosName = text(QStringLiteral("hosName"));
    message.deptName = text(QStringLiteral("deptName"));
    message.docName = text(QStringLiteral("docName"));
    message.appointmentTime = text(QStringLiteral("appointmentTime"));
    message.operateTime = text(QStringLiteral("operateTime"));
    message.userContent = text(QStringLiteral("userContent"));
    message.beforeNum = text(QStringLiteral("beforeNum"));
    return message;
}
