#pragma once

#include "common/BaseViewController.h"

#include <QUrl>

class WebView;

// The hospital's own inpatient checklist page for the patient's ID number.
// The page is loaded afresh on every showing; back steps through the page's
// history and closes the screen from the start page.
class HospitalChecklistViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit HospitalChecklistViewController(QWidget *parent = nullptr);

    // The checklist page of host ("hospitalHosts.inpatientChecklist") for an
    // ID number: host + "/Fyqd/Index?sfzh=" with the number percent-encoded.
    // The page carries the number, so only an https host gives an address;
    // anything else gives an invalid one.
    static QUrl pageAddress(const QString &host, const QString &idCard);

    WebView *checklistWebView() const { return m_webView; }
    // Loads of the page and its frames in flight.
    int loadingNum();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The back item's action.
    void back();

private:
    QUrl startAddress() const;

    WebView *m_webView = nullptr;
};
