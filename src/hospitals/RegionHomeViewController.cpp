#include "hospitals/RegionHomeViewController.h"

RegionHomeViewController::RegionHomeViewController(QWidget *parent) : BaseViewController(parent) {}

void RegionHomeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
}
