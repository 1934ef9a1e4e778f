#pragma once

#include <QWidget>

class QFrame;

// One QR picture, shown inside an arrow pop-up above its button.
class QRcodeShowTool : public QWidget
{
    Q_OBJECT
public:
    explicit QRcodeShowTool(QWidget *parent = nullptr);

    void setImage(const QString &path);

private:
    QFrame *m_imageFrame = nullptr;
};
