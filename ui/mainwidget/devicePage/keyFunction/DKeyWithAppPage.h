#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

#include <QString>

class QTextEdit;

// The key page that makes a key launch a program: the user picks the file,
// OK stores its absolute path as the key's item.
class DKeyWithAppPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);

    // Shows the key's stored program and makes it the page's choice, so
    // that OK never saves a program picked for another key.
    void loadKeyFunction() override;
    void applyTheme() override;
    void retranslate() override;

    QString getAppPath() const { return m_appPath; }

private slots:
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();

private:
    void setChoice(const QString &path);

    QLabel *m_title = nullptr;
    QTextEdit *m_pathBox = nullptr;
    QPushButton *m_select = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    // The program OK writes: the file last picked, or the stored one.
    QString m_appPath;
};
