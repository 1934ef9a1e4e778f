#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

#include <QString>

class QTextEdit;

// The key page that makes a key type a text: OK stores the editor's text as
// the key's item.
class DKeyWithTextPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DKeyWithTextPage(QWidget *parent = nullptr);

    // The most a key's text may hold, in UTF-8 bytes: what the stored
    // field gives back.
    static const int maxTextBytes;

    void loadKeyFunction() override;
    void applyTheme() override;
    void retranslate() override;

    // Empties the editor. A save compares with the key's own stored text,
    // so a change of profile needs nothing more.
    void clearText();
    QString getText() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_textEdit_keyText_textChanged();
    void on_pushButton_OK_clicked();

private:
    QLabel *m_title = nullptr;
    QTextEdit *m_editor = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_text;
};
