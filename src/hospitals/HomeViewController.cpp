#include "hospitals/HomeViewController.h"

HomeViewController::HomeViewController(QWidget *parent) : BaseViewController(parent) {}

void HomeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
}
