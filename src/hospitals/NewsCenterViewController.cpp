/*
 * Gives the parameter web page the title "新闻中心" and the address parameter NEWS_CENTER_URL.
 */
#include "hospitals/NewsCenterViewController.h"

NewsCenterViewController::NewsCenterViewController(QWidget *parent)
    : ParameterWebViewController(QStringLiteral("新闻中心"), QStringLiteral("NEWS_CENTER_URL"), parent)
{
    setObjectName(QStringLiteral("NewsCenterViewController"));
}
