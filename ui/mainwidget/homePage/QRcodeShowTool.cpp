/*
 * Shows a single picture in a fixed 145-pixel square. setImage swaps the picture by giving the
 * frame a border-image sheet, which stretches the file to fill the square.
 */
#include "ui/mainwidget/homePage/QRcodeShowTool.h"

#include <QFrame>
#include <QHBoxLayout>

QRcodeShowTool::QRcodeShowTool(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_imageFrame = new QFrame(this);
    m_imageFrame->setObjectName(QStringLiteral("m_imageFrame"));
    m_imageFrame->setFixedSize(145, 145);
    layout->addWidget(m_imageFrame);
}

void QRcodeShowTool::setImage(const QString &path)
{
    m_imageFrame->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(path));
}
