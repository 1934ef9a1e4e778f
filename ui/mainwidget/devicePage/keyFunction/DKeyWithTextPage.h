#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

#include <QString>

// The key page that makes a key type a text.
// For now it only holds the text it would assign; nothing edits or saves it.
class DKeyWithTextPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DKeyWithTextPage(QWidget *parent = nullptr);

    void clearText() { m_text.clear(); }
    QString getText() const { return m_text; }

private:
    QString m_text;
};
