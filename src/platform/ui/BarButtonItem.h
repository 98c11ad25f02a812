#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// A button of a navigation bar: a text, a picture or a custom view (a search
// field, for example). The bar shows it while its screen is on top and emits
// triggered() when it is pressed. A custom view belongs to the item.
class BarButtonItem : public QObject
{
    Q_OBJECT
public:
    // Bordered: the title inside a thin rounded frame.
    enum class Style { Plain, Done, Bordered };

    explicit BarButtonItem(const QString &title = QString(), QObject *parent = nullptr);
    static BarButtonItem *withImage(const QString &imagePath, Style style = Style::Plain, QObject *parent = nullptr);
    static BarButtonItem *withCustomView(QWidget *view, QObject *parent = nullptr);
    ~BarButtonItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString imagePath() const { return m_imagePath; }
    void setImagePath(const QString &path);
    Style style() const { return m_style; }
    void setStyle(Style style);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    QWidget *customView() const { return m_customView; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    void trigger()
    {
        if (m_enabled)
            emit triggered();
    }

signals:
    void triggered();
    void changed();

private:
    QString m_title;
    QString m_imagePath;
    Style m_style = Style::Plain;
    bool m_enabled = true;
    QPointer<QWidget> m_customView;
    int m_tag = 0;
};
