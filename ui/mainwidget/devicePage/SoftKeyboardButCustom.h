#pragma once

#include <QToolButton>

// A small text key cap. Mode 0 is the soft keyboard's cap; mode 1 is the
// on-board editor's, with its own look and a right-click signal.
class SoftKeyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    SoftKeyboardButCustom(int mode, QWidget *parent = nullptr);

    void setSize(int width, int height);
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setSelectStatus(int status);
    void setHoverRestyle(bool on);
    void setShowText(const QString &text);
    void setThemeColor(const QString &textColor, const QString &selectColor, const QString &backgroundColor);

    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_keyCharacter; }
    QString getShowText() const { return m_showText; }
    int getMode() const { return m_mode; }
    bool isSelected() const { return m_mode == 1 ? m_selectedOnboard : m_selected; }
    bool isHoverRestyle() const { return m_hoverRestyle; }

signals:
    void sigButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString glyphText(const QString &fallback) const;
    void applySheet(const QString &sheet);
    void showCaption(const QString &caption);
    void fitCaption();
    void applyOwnLook();

    int m_mode = 0;
    bool m_hovered = false;
    int m_width = 0;
    int m_height = 0;
    bool m_selected = false;
    int m_keyDec = 0;
    QString m_keyCharacter;
    QString m_showText;
    QString m_caption;
    QString m_sheet;
    QString m_fitRule;
    bool m_hoverRestyle = true;
    bool m_selectedOnboard = false;
    // Bold, as the fitting measures the captions: a lone "." or "-" of a
    // regular 8 pt stroke covers no pixel whole and shows only a blend of
    // its colour with the cap's.
    QString m_selectedTextStyle0 = QStringLiteral("color:#FF3135; font: bold 8pt; border-bottom: 1px solid #FF3135; border-radius:3px;");
    QString m_selectedTextStyle1 = QStringLiteral("color:#FF3135; font: bold 8pt; border: 1px solid #FF3135; border-radius:3px;");
    QString m_textStyle0 = QStringLiteral("color:#c3c3c3; font: bold 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;");
    QString m_textStyle1 = QStringLiteral("color:#f5f5f5; font: bold 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;");
    QString m_backgroundStyle0 = QStringLiteral("background-color:#4b4b4b;");
    QString m_backgroundStyle1 = QStringLiteral("background-color:#1e1e1e;");
};
