#pragma once

#include <QWidget>

namespace Ui {
class proFileOperateMenuToolWidget;
}

// The pop-up menu of a profile entry or the device page's more-operations button: Export, Delete and Modify Name. It acts on
// nothing itself; the owner hides the pop-up and does the work.
class proFileOperateMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit proFileOperateMenuToolWidget(QWidget *parent = nullptr);
    ~proFileOperateMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();
    void sigProfileExport();
    void sigProfileDelete();
    void sigProfileModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::proFileOperateMenuToolWidget *ui;
};
