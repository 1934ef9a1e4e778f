/*
 * Wraps one 18×18 icon button in a layout with no margins, so the widget is just the button. A
 * click on the button is re-emitted as sigDeleteBasicColor.
 */
#include "ui/mainwidget/devicePage/lightEdit/deleteBasicColorItemTool.h"

#include <QHBoxLayout>
#include <QPushButton>

deleteBasicColorItemTool::deleteBasicColorItemTool(QWidget *parent)
    : QWidget(parent)
    , m_button(new QPushButton(this))
{
    m_button->setFixedSize(18, 18);
    // Hover and pressed use the same selected image; only the idle state looks different.
    m_button->setStyleSheet("QPushButton{border-image:url(:/images/macro/deleteDef.png);}"
                            "QPushButton:hover{border-image:url(:/images/macro/deleteSel.png);}"
                            "QPushButton:pressed{border-image:url(:/images/macro/deleteSel.png);}");
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &deleteBasicColorItemTool::sigDeleteBasicColor);
}
