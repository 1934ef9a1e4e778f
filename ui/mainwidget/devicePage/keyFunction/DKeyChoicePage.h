#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

#include <QVector>

class QLabel;
class QRadioButton;

// A key page that offers one function kind as a list of radios, one per
// value: the stored value is checked on load (the default radio when the
// key holds another kind), OK saves the first checked radio.
class DKeyChoicePage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    struct Choice
    {
        int value;
        const char *objectName;
        const char *caption; // translated in the page's own context
        bool savesAtOnce;    // in on-board mode a click saves
    };
    struct Form
    {
        const char *pageName;
        const char *frameName;
        const char *titleName;
        const char *title;
        QSize size;
        int spacerHeight;
        int operateType;
        int defaultValue;
        QVector<Choice> choices;  // in the order they stand on the form
        QVector<int> okOrder;     // values in the order OK looks for a check
        // A load starts from no check, and a stored value that is no number
        // reads as 0, instead of keeping the check shown before.
        bool loadStartsEmpty = false;
        const char *frameLayoutName = "verticalLayout_2";
    };

    explicit DKeyChoicePage(const Form &form, QWidget *parent = nullptr);

    void loadKeyFunction() override;
    void applyTheme() override;
    void retranslate() override;
    void saveKeyFunction(int function);

    QRadioButton *radioOf(int value) const;

protected slots:
    void on_pushButton_OK_clicked();

private:
    void onRadioClicked(const Choice &choice);
    QString translated(const char *text) const;

    Form m_formSpec;
    QLabel *m_titleLabel = nullptr;
    QVector<QRadioButton *> m_radios;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
