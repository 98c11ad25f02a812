#pragma once

#include <QPointer>
#include <QWidget>

#include <QLabel>

// A list row with a head picture and a name.
class MyTableViewCell : public QWidget
{
    Q_OBJECT
public:
    explicit MyTableViewCell(QWidget *parent = nullptr);

    static QString placeholderImagePath() { return QStringLiteral(":/images/PlaceholderImage.svg"); }

    QLabel *HeadImage() const { return m_headImage; }
    QLabel *Name() const { return m_name; }
    // Declared for rows that show an account; the cell does not make it.
    QLabel *Account() const { return m_account; }
    void setAccount(QLabel *label) { m_account = label; }

private:
    QLabel *m_headImage;
    QLabel *m_name;
    QPointer<QLabel> m_account;
};
