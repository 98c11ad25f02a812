/*
 * Declares the reply detail page: a stored message row set through the contentDic property, and
 * four labels built from that row on load and exposed read-only.
 */
#pragma once

#include "common/BaseViewController.h"
#include "messages/models/StoredMessage.h"

class QFrame;
class QLabel;

// One feedback reply in full: the person's own feedback with its date,
// then the reply with its date.
class FeedBackDetailViewController : public BaseViewController
{
    Q_OBJECT
    // The stored reply row to show.
    Q_PROPERTY(StoredMessage contentDic READ contentDic WRITE setContentDic)
public:
    // Only the title is set here; the content waits for viewDidLoad.
    explicit FeedBackDetailViewController(QWidget *parent = nullptr);

    StoredMessage contentDic() const { return m_contentDic; }
    void setContentDic(const StoredMessage &contentDic) { m_contentDic = contentDic; }

    void viewDidLoad() override;

    // These are null until viewDidLoad has run.
    QLabel *userContentTimeLabel() const { return m_userContentTimeLabel; }
    QLabel *userContentLabel() const { return m_userContentLabel; }
    QLabel *contentTimeLabel() const { return m_contentTimeLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }

private:
    QFrame *framedBox(const QString &name, QLabel **timeLabel, const QString &timeName, QLabel **textLabel,
                      const QString &textName);

    // Copied in by setContentDic and read only when the view loads.
    StoredMessage m_contentDic;
    QFrame *m_userContentView = nullptr;
    QFrame *m_contentView = nullptr;
    QLabel *m_userContentTimeLabel = nullptr;
    QLabel *m_userContentLabel = nullptr;
    QLabel *m_contentTimeLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};
