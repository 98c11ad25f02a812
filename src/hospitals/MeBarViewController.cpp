#include "hospitals/MeBarViewController.h"

MeBarViewController::MeBarViewController(QWidget *parent) : BaseViewController(parent) {}

void MeBarViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("我"));
}
