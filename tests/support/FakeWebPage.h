#pragma once

#include "platform/web/WebPage.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>

#include <QWidget>

// A page with no engine behind it, for screen tests: it records what the
// screen asks and lets the test play the page's part (load ends, script
// calls). Made through FakeWebPages, which puts itself in the engine's place.
class FakeWebPage : public WebPage
{
public:
    FakeWebPage(QWidget *parent, WebPageSettings settings, WebPageEvents events);
    ~FakeWebPage() override;

    QWidget *widget() override;
    void load(const QUrl &url) override;
    void loadHtml(const QString &html) override;
    void runScript(const QString &script, std::function<void(const QVariant &)> result) override;
    void runDocumentScript(const QString &script, std::function<void(const QVariant &)> result) override;
    QUrl url() const override { return m_history.isEmpty() ? QUrl() : m_history.last(); }
    bool canGoBack() const override { return m_history.size() > 1; }
    void goBack() override;

    // The page's part.
    void finishLoad();
    void progress(int percent);
    void failLoad(const QString &reason = QStringLiteral("net::ERR_CONNECTION_REFUSED"));
    // A call of a global function, as the bridge delivers it; false (and
    // nothing delivered) when the screen did not ask for that function.
    bool call(const QString &name, const QVariantList &arguments = {});
    // The user follows a link: told to the owner when links open outside, else loaded here.
    void clickLink(const QUrl &url);
    // What runScript answers for a script, by default an invalid value.
    std::function<QVariant(const QString &script)> scriptResult;

    const WebPageSettings &settings() const { return m_settings; }
    QList<QUrl> loads() const { return m_loads; }
    QStringList htmlLoads() const { return m_html; }
    QStringList scripts() const { return m_scripts; }
    int backSteps() const { return m_backSteps; }

private:
    WebPageSettings m_settings;
    WebPageEvents m_events;
    QPointer<QWidget> m_widget;
    QList<QUrl> m_loads;
    QList<QUrl> m_history;
    QStringList m_html;
    QStringList m_scripts;
    int m_backSteps = 0;
};

// While it lives, every web view makes FakeWebPages; newest last.
class FakeWebPages
{
public:
    FakeWebPages();
    ~FakeWebPages();

    QList<FakeWebPage *> pages() const;
    FakeWebPage *last() const;
    // The page made for the view, nullptr if none (yet).
    static FakeWebPage *of(const class WebView *view);
};
