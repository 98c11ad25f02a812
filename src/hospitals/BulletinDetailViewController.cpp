#include "hospitals/BulletinDetailViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "hospitals/models/NewsRequest.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

BulletinDetailViewController::BulletinDetailViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("BulletinDetailViewController"));
}

void BulletinDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("资讯详情"));
    // The whole page scrolls as one, the body's text included.
    m_content = ScrollContent::fill(this, QStringLiteral("scrollView"));
    m_scroll = ScrollContent::areaOf(m_content);
    loadData();
}

void BulletinDetailViewController::loadData()
{
    api()
        .call<BulletinDetail>(QStringLiteral("100402"), NewsRequest::detailArgs(ChosenHospital::hosId(), m_bulletinId),
                              RequestScope::Errors::Silent)
        .asking({{QStringLiteral("title"), m_bulletinTitle}})
        .busy()
        .success([this](const BulletinDetail &bulletin) { layOut(bulletin); });
}

void BulletinDetailViewController::layOut(const BulletinDetail &bulletin)
{
    auto *page = new QWidget(m_content);
    Theme::fill(page, Theme::cellColor());
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(0);

    m_headline = new PlainLabel(bulletin.title);
    m_headline->setObjectName(QStringLiteral("headline"));
    m_headline->setFont(Theme::font(TextStyle::Lead));
    m_headline->setWordWrap(true);
    m_headline->setTextFormat(Qt::PlainText);
    m_headline->setContentsMargins(10, 0, 10, 0);
    column->addWidget(m_headline);
    column->addSpacing(10);

    auto *line = new QHBoxLayout;
    line->setContentsMargins(10, 0, 10, 0);
    m_date = new PlainLabel(QStringLiteral("日期:") + bulletin.createDay());
    m_date->setObjectName(QStringLiteral("date"));
    m_source = new PlainLabel(QStringLiteral("来源:") + bulletin.sourceText());
    m_source->setObjectName(QStringLiteral("source"));
    for (QLabel *label : {m_date, m_source}) {
        Theme::setTextStyle(label, TextStyle::Note, Theme::secondaryTextColor());
        label->setTextFormat(Qt::PlainText);
        label->setFixedHeight(20);
    }
    m_source->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(m_date);
    line->addStretch(1);
    line->addWidget(m_source);
    column->addLayout(line);
    // An item without a readable time shows no date, never a made-up day.
    if (bulletin.createDay().isEmpty())
        m_date->hide();

    m_picture = new RemoteImageView;
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setFixedHeight(kPictureHeight);
    m_picture->setContentMode(RemoteImageView::ContentMode::ScaleToFill);
    // Once the picture is in, it takes the height of its own shape at the full width, so
    // nothing of it (a caption along its top) is squeezed or cut.
    connect(m_picture, &RemoteImageView::imageLoaded, this, [this] {
        const QPixmap image = m_picture->image();
        if (!image.isNull() && image.width() > 0)
            m_picture->setFixedHeight(qRound(double(width()) * image.height() / image.width()));
    });
    m_picture->setImageWithURL(bulletin.titleImg);
    column->addWidget(m_picture);

    m_webView = new WebView;
    m_webView->setObjectName(QStringLiteral("WebView"));
    // The body is the service's text: shown, never run; it fetches only its pictures and style sheets.
    m_webView->setJavaScriptEnabled(false);
    m_webView->setRemoteContentAllowed(false);
    m_webView->setWebImagesAllowed(true);
    m_webView->setFixedHeight(std::max(60, height() - kPictureHeight - 80));
    connect(m_webView, &WebView::didFinishLoad, this, &BulletinDetailViewController::webViewDidFinishLoad);
    column->addWidget(m_webView);
    column->addStretch(1);

    auto *pageLayout = new QVBoxLayout(m_content);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(page);
    m_webView->loadHTMLString(bulletin.content);
}

void BulletinDetailViewController::webViewDidFinishLoad()
{
    // The body grows to its full height so the page scrolls as one piece.
    // Its scripts are off, so the height is read in a world of our own.
    m_webView->evaluateDocumentScript(QStringLiteral("document.body.offsetHeight;"), [this](const QVariant &result) {
        bool ok = false;
        const double height = result.toDouble(&ok);
        if (ok && height >= 0)
            m_webView->setFixedHeight(IntegerValue::fromDouble(std::min(height, 1.0e6)) + 15);
    });
}
