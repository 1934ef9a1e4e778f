#pragma once

#include <QWidget>

namespace Ui {
class mainMenuToolWidget;
}

// The title-bar menu with Setting and About: its entries only close it.
class mainMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit mainMenuToolWidget(QWidget *parent = nullptr);
    ~mainMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::mainMenuToolWidget *ui;
};
