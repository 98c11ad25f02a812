/*
 * Shows one stored feedback row in a scrolling column as two framed boxes: the person's feedback
 * first, then the reply. Each box has a time line above selectable plain text. viewDidLoad reads
 * the stored row only once, so it must be set before the view loads; setting it later does not
 * change what is shown.
 */
#include "messages/FeedBackDetailViewController.h"

#include "messages/models/MessageCategoryRules.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

FeedBackDetailViewController::FeedBackDetailViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent)
{
    setTitle(QStringLiteral("回复详情"));
}

// Returns a frame with no parent and hands its two labels back through the out-pointers, so the
// caller keeps them as fields. The frame gets a parent when it is added to the page's column.
QFrame *FeedBackDetailViewController::framedBox(const QString &name, QLabel **timeLabel, const QString &timeName,
                                                QLabel **textLabel, const QString &textName)
{
    auto *box = new QFrame;
    box->setObjectName(name);
    Theme::setBoxStyle(box, Theme::cellColor(), Theme::messageFrameColor());
    *timeLabel = new PlainLabel(box);
    (*timeLabel)->setObjectName(timeName);
    Theme::setTextStyle(*timeLabel, TextStyle::Caption, Theme::mutedTextColor());
    *textLabel = new PlainLabel(box);
    (*textLabel)->setObjectName(textName);
    (*textLabel)->setWordWrap(true);
    (*textLabel)->setTextFormat(Qt::PlainText);
    (*textLabel)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Theme::setTextStyle(*textLabel, TextStyle::Lead, Theme::textColor());
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 14);
    layout->setSpacing(8);
    layout->addWidget(*timeLabel);
    layout->addWidget(*textLabel);
    return box;
}

void FeedBackDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    m_userContentView =
        framedBox(QStringLiteral("userContentView"), &m_userContentTimeLabel, QStringLiteral("userContentTimeLabel"),
                  &m_userContentLabel, QStringLiteral("userContentLabel"));
    m_contentView = framedBox(QStringLiteral("contentView"), &m_contentTimeLabel, QStringLiteral("contentTimeLabel"),
                              &m_contentLabel, QStringLiteral("contentLabel"));

    // The feedback line is built from the row's date and the reply line from its operateTime.
    m_userContentTimeLabel->setText(MessageCategoryRules::feedbackLine(m_contentDic.date));
    m_contentTimeLabel->setText(MessageCategoryRules::replyLine(m_contentDic.operateTime));
    m_userContentLabel->setText(m_contentDic.userContent);
    m_contentLabel->setText(m_contentDic.notificationBody);

    // Long texts scroll, by a drag on them too.
    QWidget *page = ScrollContent::fill(this, QStringLiteral("feedBackDetailScroll"));
    page->setObjectName(QStringLiteral("feedBackDetailPage"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(12, 16, 12, 16);
    column->setSpacing(16);
    column->addWidget(m_userContentView);
    column->addWidget(m_contentView);
    column->addStretch(1);
}
