#pragma once

#include <QFont>
#include <QList>
#include <QMap>
#include <QRect>
#include <QWidget>

namespace Ui {
class DSoftKeyboardPage;
}

class KeyGridFocus;
class SoftKeyboardButCustom;

// A generic full-size US keyboard of small text keys. A click names a target
// key (or adds one to a key combination being built); its key names are also
// the program's table from HID usage to key name.
class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *layoutFileName = "softKeyInfoNormalUS.config";
    // The icon font comes with the system's Font Awesome package.
    static constexpr const char *iconFontPath = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
    // A combination holds at most this many modifiers.
    static constexpr int maxModifiers = 2;

    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    bool loadKeyboardInfo();
    // Builds the caps from the text of a soft layout file.
    bool parseKeyboardInfo(const QByteArray &text);
    void applyTheme();
    void setSelectMode(int mode);
    void setModel(const QString &model);
    void setCombinationKeyFocus(bool focus);
    void clearSelectedKeys();
    void resetKeyStatus(int keyDec);
    QMap<int, QString> getKeyNameMap() const { return m_keyNameMap; }

    // The caps are built when the page is first shown or asked for them.
    QMap<int, SoftKeyboardButCustom *> getKeyButtonMap();
    QList<SoftKeyboardButCustom *> getSelectedKeys() const { return m_selectedKeys; }
    int getModifierCount() const { return m_modifierCount; }
    int getSelectMode() const { return m_selectMode; }
    QString getModel() const { return m_model; }
    QFont getIconFont() const { return m_iconFont; }
    // The icon font's family, registered once for every key view.
    static QString iconFontFamily();

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A cap still to be built: the page holds the names from the start (the
    // program's key names come from here) but makes the cap widgets, each
    // with its own style sheet, only once someone can see them.
    struct PendingCap
    {
        int keyDec = 0;
        QString name;
        QRect geometry;
    };
    void buildCaps();

    Ui::DSoftKeyboardPage *ui;
    KeyGridFocus *m_keyFocus = nullptr;
    QFont m_iconFont;
    int m_selectMode = -1;
    bool m_combinationKeyFocus = false;
    QMap<int, QString> m_keyNameMap;
    QList<SoftKeyboardButCustom *> m_selectedKeys;
    int m_modifierCount = 0;
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;
    QList<PendingCap> m_pendingCaps;
    QString m_selectColor = QStringLiteral("255,49,53");
    QString m_textColor = QStringLiteral("30,30,30");
    QString m_backgroundColor = QStringLiteral("75,75,75");
    QString m_model;
};
