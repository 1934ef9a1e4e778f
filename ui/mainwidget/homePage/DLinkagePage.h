#pragma once

#include <QWidget>

namespace Ui {
class DLinkagePage;
}

// Content of the main window's linkage page: a placeholder with one word.
class DLinkagePage : public QWidget
{
    Q_OBJECT
public:
    explicit DLinkagePage(QWidget *parent = nullptr);
    ~DLinkagePage() override;

private:
    Ui::DLinkagePage *ui;
};
