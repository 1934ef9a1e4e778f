#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

class QLineEdit;
class WindowsHookInterface;

// A key page that takes its keys from a capture field: while the field has
// focus the system-wide hooks are installed, so a key pressed anywhere is
// captured; the keys themselves come back through the device page, which
// hands them to the page only while the field reports focus. The field's
// own text is only shown, never read.
class DKeyCapturePageBase : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    struct Form
    {
        const char *pageName;
        QSize size;
        const char *frameName;
        const char *frameLayoutName;
        const char *labelName;
        const char *editName;
        int spacerHeight;
        const char *focusName;  // names the page in the focus debug lines
        int hookRequester;      // WindowsHookInterface::Requester
    };

    DKeyCapturePageBase(const Form &form, QWidget *parent);

    // Also gives the capture field focus, which installs the hooks.
    void setDeviceAndStore(MainHidInterFace *hid, xmlInterface *xml) override;
    void applyTheme() override;

    bool hasCaptureFocus() const { return m_captureFocus; }
    QLineEdit *captureEdit() const { return m_edit; }

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The form's texts in the current language.
    void retranslateCaptureForm(const QString &title, const QString &placeholder);

    QLabel *m_label = nullptr;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;

private:
    Form m_formSpec;
    WindowsHookInterface *m_hook = nullptr;
    bool m_captureFocus = false;
};
