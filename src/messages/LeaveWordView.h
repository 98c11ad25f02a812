#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

// One question of the leave-word form: the question over a box for the
// answer, kept within 300 characters.
class LeaveWordView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 300;

    explicit LeaveWordView(QWidget *parent = nullptr);

    void setQuestion(const QString &question);
    QString question() const;
    QString answer() const;
    void setAnswer(const QString &answer);
    void setEditable(bool editable);
    QPlainTextEdit *TextView() const { return m_textView; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepWithinLimit();

    QWidget *m_viewContainContent = nullptr;
    QLabel *m_labelQuestion = nullptr;
    QPlainTextEdit *m_textView = nullptr;
};
