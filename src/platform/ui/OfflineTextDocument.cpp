/*
 * Answers every resource request with an empty variant, so no image, style sheet or other named
 * file is ever loaded.
 */
#include "platform/ui/OfflineTextDocument.h"

#include <QUrl>
#include <QVariant>

OfflineTextDocument::OfflineTextDocument(QObject *parent) : QTextDocument(parent)
{ }

QVariant OfflineTextDocument::loadResource(int, const QUrl &)
{
    return QVariant();
}
