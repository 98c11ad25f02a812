#pragma once

#include "platform/ui/LoadPart.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The booking's price as a part its load fills: while the price could not
// be had (no answer, or a refusal) it says why, in the refusal's own words
// where they came, with "重新获取", which asks again; else it is out of sight.
class PriceFailureBar : public QWidget, public LoadPart
{
    Q_OBJECT
public:
    explicit PriceFailureBar(QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    QPushButton *retryButton() const { return m_retry; }
    static QString defaultText();

    bool showsContent() const override { return false; }
    void clearContent() override { }
    QWidget *partWidget() override { return this; }
    // It shows nothing of its own: it is its failure view, out of sight otherwise.
    QList<QWidget *> contentWidgets() override { return {}; }
    QWidget *failureView() override;

protected:
    void drawLoadState() override;
    // Going out of sight with the focus (重新获取 tapped), it takes the focus
    // along instead of handing it to the booking button, which a key would
    // then press.
    void hideEvent(QHideEvent *event) override;

private:
    QLabel *m_label = nullptr;
    QPushButton *m_retry = nullptr;
};
