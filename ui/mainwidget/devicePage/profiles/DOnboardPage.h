#pragma once

#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "widgets/ArrowWidget.h"
class KeyGridFocus;
class QFrame;
class SoftKeyboardButCustom;

// The on-board key view of a keyboard in on-board mode: one cap per entry
// of the model's on-board key layout, each showing the function the current
// configuration and layer give the key. It only shows and reports; the
// device page reads and writes the files.
class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int pageHeight = 210;
    static constexpr int layoutRows = 6;

    explicit DOnboardPage(QWidget *parent = nullptr);
    ~DOnboardPage() override;

    // The page's width for a model: the widths of the on-board pictures.
    static int pageWidthOf(const QString &modelName);

    void loadOnboardLayout(const QString &modelName, int keyNum);
    void loadKeyboardInfo(const QString &modelName, int keyNum);
    // Builds the caps from a layout text; false (and no caps) when the text
    // is no layout.
    bool parseKeyboardInfo(const QByteArray &json);
    // 1 blanks every cap's text, 0 shows the captions again.
    void setKeyFunctionTexts(int mode);
    void clearSelectedKey();
    void applyTheme();

    QMap<int, SoftKeyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    QList<SoftKeyboardButCustom *> getKeyButtonList() const { return m_keyButtonList; }
    QMap<int, QString> getKeyCaptionMap() const { return m_keyCaptionMap; }
    SoftKeyboardButCustom *getSelectedKey() const { return m_selectedKey; }
    ArrowWidget *getKeyTip() const { return m_keyTip; }
    QString getModelName() const { return m_modelName; }
    QString getCheckedColor() const { return m_checkedColor; }
    QFrame *getBackgroundFrame() const { return m_frameBg; }

signals:
    void sigOnboardLayoutUIAlreadyLoad();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);

public slots:
    void onKeyButtonClicked();
    void onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();

protected:
    void moveEvent(QMoveEvent *event) override;

private:
    void clearCaps();
    void showKeyTip(SoftKeyboardButCustom *cap);

    QFrame *m_frameBg = nullptr;
    KeyGridFocus *m_keyFocus = nullptr;
    QFont m_iconFont;
    QMap<int, QString> m_keyCaptionMap;
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;
    QList<SoftKeyboardButCustom *> m_keyButtonList;
    SoftKeyboardButCustom *m_selectedKey = nullptr;
    QPointer<ArrowWidget> m_keyTip;
    QString m_modelName;
    QString m_checkedColor = QStringLiteral("255,49,53");
    QString m_buttonTextColor = QStringLiteral("30,30,30");
    QString m_buttonColor = QStringLiteral("30,30,30");
    QString m_fontFamily;
};
