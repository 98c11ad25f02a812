/*
 * Declares the news-centre screen, a parameter web page with a fixed title and parameter.
 */
#pragma once

#include "hospitals/ParameterWebViewController.h"

// The hospital's news-centre page.
class NewsCenterViewController : public ParameterWebViewController
{
    Q_OBJECT
public:
    explicit NewsCenterViewController(QWidget *parent = nullptr);
};
