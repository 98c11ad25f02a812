#pragma once

#include <QTextDocument>

// A text document that loads nothing a text names: no style sheet, picture
// or other file, local or remote, so reading service HTML opens no file.
class OfflineTextDocument : public QTextDocument
{
public:
    explicit OfflineTextDocument(QObject *parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
