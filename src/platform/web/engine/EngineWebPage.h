#pragma once

#include "platform/web/WebPage.h"

#include <QObject>

class QWebChannel;
class QWebEngineCertificateError;
class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

// A page of the web engine: an off-the-record profile of its own, no error
// page of the engine's (the owner shows its own), no file access, and the
// script bridge only when its settings name functions.
class EngineWebPage final : public QObject, public WebPage
{
    Q_OBJECT
public:
    EngineWebPage(QWidget *parent, WebPageSettings settings, WebPageEvents events);
    ~EngineWebPage() override;

    QWidget *widget() override;
    void load(const QUrl &url) override;
    void loadHtml(const QString &html) override;
    void runScript(const QString &script, std::function<void(const QVariant &)> result) override;
    void runDocumentScript(const QString &script, std::function<void(const QVariant &)> result) override;
    QUrl url() const override;
    bool canGoBack() const override;
    void goBack() override;

private:
    void loadingChanged(const QWebEngineLoadingInfo &info);
    void certificateError(const QWebEngineCertificateError &error);
    void installBridge();

    WebPageSettings m_settings;
    WebPageEvents m_events;
    QWebEngineProfile *m_profile = nullptr;
    QWebEngineView *m_view = nullptr;
    QWebEnginePage *m_page = nullptr;
    QWebChannel *m_channel = nullptr;
};
