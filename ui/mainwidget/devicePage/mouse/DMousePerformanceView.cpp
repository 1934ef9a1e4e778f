#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
{
}
