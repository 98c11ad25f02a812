#pragma once

#include <QWidget>

class QLabel;

// One option of a question: a round mark for a single choice, a square one
// for a multiple choice; a chosen option is tinted. Tapping reports it.
class FollowCenterAnwserTableViewCell : public QWidget
{
    Q_OBJECT
public:
    FollowCenterAnwserTableViewCell(const QString &content, bool isMultiCheck, QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isMultiCheck() const { return m_isMultiCheck; }
    QString content() const;

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_imageViewCheck = nullptr;
    QLabel *m_lblContent = nullptr;
    bool m_isMultiCheck;
    bool m_selected = false;
};
