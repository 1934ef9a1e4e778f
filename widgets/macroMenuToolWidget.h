#pragma once

#include <QWidget>

namespace Ui {
class macroMenuToolWidget;
}

// The pop-up menu of the macro list row's operate button: Export, Delete and Modify Name. It acts on
// nothing itself; the owner hides the pop-up and does the work.
class macroMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit macroMenuToolWidget(QWidget *parent = nullptr);
    ~macroMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::macroMenuToolWidget *ui;
};
