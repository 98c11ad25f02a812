#pragma once

#include "common/BaseViewController.h"
#include "hospitals/models/BulletinDetail.h"

class QLabel;
class QScrollArea;
class RemoteImageView;
class WebView;

// One news bulletin in full (100402): headline, day and source, the title
// picture and the HTML body, scrolling as one page. The body is service
// text: shown without scripts of its own and without remote loads.
class BulletinDetailViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int bulletinId READ bulletinId WRITE setBulletinId)
    Q_PROPERTY(int type READ type WRITE setType)
    Q_PROPERTY(QString bulletinTitle READ bulletinTitle WRITE setBulletinTitle)
public:
    static constexpr int kPictureHeight = 150;

    explicit BulletinDetailViewController(QWidget *parent = nullptr);

    int bulletinId() const { return m_bulletinId; }
    void setBulletinId(int id) { m_bulletinId = id; }
    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    // The title the opener's row showed: the answer names no item, so it is
    // told by its title.
    QString bulletinTitle() const { return m_bulletinTitle; }
    void setBulletinTitle(const QString &title) { m_bulletinTitle = title; }

    QLabel *headline() const { return m_headline; }
    QLabel *dateLabel() const { return m_date; }
    QLabel *sourceLabel() const { return m_source; }
    RemoteImageView *picture() const { return m_picture; }
    WebView *webView() const { return m_webView; }
    QScrollArea *scrollView() const { return m_scroll; }

    void viewDidLoad() override;
    void loadData();
    void webViewDidFinishLoad();

private:
    void layOut(const BulletinDetail &bulletin);

    int m_bulletinId = 0;
    int m_type = 0;
    QString m_bulletinTitle;
    QWidget *m_content = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_headline = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_source = nullptr;
    RemoteImageView *m_picture = nullptr;
    WebView *m_webView = nullptr;
};
