#pragma once

#include "common/BaseViewController.h"
#include "hospitals/models/HospitalNews.h"

#include <optional>

class QLabel;
class TabStrip;
class WebView;

// A hospital's fixed information pages by type (100401 under the screen's
// parent type): a strip of tabs sized to their titles and, below it, the
// body of the first bulletin of the chosen type. The service is asked once.
class InformationTabsViewController : public BaseViewController
{
    Q_OBJECT
public:
    TabStrip *topView() const { return m_topView; }
    WebView *webView() const { return m_webView; }
    // "暂无数据" over the page, shown for a type without a body.
    QLabel *emptyLabel() const { return m_emptyLabel; }
    const std::optional<HospitalNews> &model() const { return m_model; }
    int currentChoosen() const { return m_currentChoosen; }

    void viewDidLoad() override;
    void loadData();
    void btnClick(int index);

    // The body a type shows: its first bulletin's content, else empty text.
    static QString bodyOf(const TypeList &type);

protected:
    InformationTabsViewController(const QString &title, const QString &parentTypeId, QWidget *parent);

private:
    void showBody(const QString &body);

    QString m_fixedTitle;
    QString m_parentTypeId;
    std::optional<HospitalNews> m_model;
    int m_currentChoosen = 0;
    TabStrip *m_topView = nullptr;
    WebView *m_webView = nullptr;
    QLabel *m_emptyLabel = nullptr;
};
