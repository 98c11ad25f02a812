#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

class ViewController;

// The app's one window, phone-sized. Its root screen fills it; presented
// screens, alerts and sheets cover it.
class AppWindow : public QWidget
{
    Q_OBJECT
public:
    explicit AppWindow(QWidget *parent = nullptr);
    ~AppWindow() override;

    static QSize phoneSize() { return QSize(375, 667); }

    // The window owns its root; a previous root is deleted.
    void setRootViewController(ViewController *root);
    ViewController *rootViewController() const;

    void makeKeyAndVisible();
    bool isKeyWindow() const { return keyWindow() == this; }
    // The window made key last, while it exists.
    static AppWindow *keyWindow();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<ViewController> m_root;
    bool m_shown = false;
};
