#pragma once

#include <QDialog>

namespace Ui {
class DTipInfoDia;
}

// The modal question whether to save the current light mode to the device.
// It only reports the choice: 1 save, 2 discard, 0 closed without a choice.
// sigTipInfoDiaClose goes out once however the prompt ends, buttons, Escape
// or the window's close, so an owner that dims the window behind it can
// always undo that.
class DTipInfoDia : public QDialog
{
    Q_OBJECT
public:
    enum Result { Closed = 0, Save = 1, Discard = 2 };

    explicit DTipInfoDia(QWidget *parent = nullptr);
    ~DTipInfoDia() override;

    // Re-applies the texts (a language may have changed) and the theme.
    void setThemeStyle();
    void setTipMessage(const QString &message);
    void clearResult();
    int getResult() const;

    // The style sheets setThemeStyle applies, by the object they are set on
    // ("DTipInfoDia", "frame_Title", "frame_Bottom", "label_TipMessage",
    // "frame_3"), built from the current theme.
    static QString themeStyleSheet(const QString &objectName);

signals:
    void sigTipInfoDiaClose();

public slots:
    void done(int r) override;

private slots:
    void on_pushButton_SaveChanged_clicked();
    void on_pushButton_Discard_clicked();
    void on_pushButton_Close_clicked();

private:
    Ui::DTipInfoDia *form;
    int tipResult = Closed;
    bool closeSignalled = false;

    void finish(int choice);
};
