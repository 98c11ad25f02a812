#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class SelectableButton;

// A titled block of tag buttons with one choice: the title at the top left,
// the chosen item's name beside it, the tags in lines of equal-width buttons
// below, and a thin line under the last line. The view sizes itself to the
// screen width.
class TagView : public QWidget
{
    Q_OBJECT
public:
    // flag "0" marks the chosen item, "1" one not chosen.
    struct Item
    {
        QString name;
        QString flag;
        bool operator==(const Item &other) const = default;
    };

    explicit TagView(QWidget *parent = nullptr);

    void configWithTitle(const QString &title, const QList<Item> &items);
    // Makes button's item the only chosen one.
    void btnClick(SelectableButton *button);

    QList<Item> attributes() const { return m_attributes; }
    QList<SelectableButton *> btns() const;
    QLabel *tagLabel() const { return m_tagLabel; }

    // The key window's width, else the phone's.
    static int screenWidth();

private:
    QList<Item> m_attributes;
    QList<QPointer<SelectableButton>> m_btns;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_tagLabel = nullptr;
    QWidget *m_line = nullptr;
};
