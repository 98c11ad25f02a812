#pragma once

#include <QPushButton>

// A button with a selected state that only its owner changes: a tap reports
// clicked() and leaves the state alone. The state is Qt's checked state, so
// style sheets (":checked") and icons (QIcon::On) show it. The tag tells
// buttons of one group apart.
class SelectableButton : public QPushButton
{
    Q_OBJECT
public:
    explicit SelectableButton(QWidget *parent = nullptr);
    explicit SelectableButton(const QString &title, QWidget *parent = nullptr);

    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected) { setChecked(selected); }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    void nextCheckState() override { }

private:
    int m_tag = 0;
};
