#pragma once

#include <QObject>
#include <QPointer>

class AppLifecycle;
#include <QWidget>

// Feeds Qt's application state into the app lifecycle. A desktop reports
// only active and inactive, so a minimised app window counts as the app
// being in the background, and its restoring as the return to the
// foreground.
class ApplicationStateBridge : public QObject
{
    Q_OBJECT
public:
    explicit ApplicationStateBridge(AppLifecycle &lifecycle, QObject *parent = nullptr);

    void watchWindow(QWidget *window);
    // The state Qt reports, combined with the watched window's.
    void applicationStateChanged(Qt::ApplicationState state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void forward();

    AppLifecycle &m_lifecycle;
    Qt::ApplicationState m_qtState;
    QPointer<QWidget> m_window;
};
