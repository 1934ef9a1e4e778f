#pragma once

#include "config/dpiConfigInfo.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QWidget;

// One line of the DPI editor's level list: on/off, "active level", colour
// swatch and resolution of one level. It keeps its own copy of the level and
// only reports changes; the editor writes them to the profile.
class DDpiConfigListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DDpiConfigListItem(int levelType, QWidget *parent = nullptr);

    void setDpiConfigInfo(dpiConfigInfo info, int usingIndex);
    void setSelected(bool selected);
    void setHasSet(bool set);
    void setXYMode(int isXY);
    void setDpiValue(int dpi);
    void setDpiX(int dpi);
    void setDpiY(int dpi);
    void setDpiColor(const QColor &color);
    void setMousePressed(bool pressed) { m_mousePressed = pressed; }
    // The first column (on/off and active, or the sniper caption): what it
    // needs to show the sniper caption whole, and the width the list gives
    // every row's first column so that the columns after it stay aligned.
    int leadWidthNeeded() const;
    void setLeadWidth(int width);

    int getLevelType() const { return m_levelType; }
    dpiConfigInfo getDpiConfigInfo() const { return m_dpiInfo; }
    int getIsXY() const { return m_isXY; }
    int getDpiX() const { return m_dpiInfo.dpiX; }
    int getDpiY() const { return m_dpiInfo.dpiY; }
    QColor getDpiColor() const { return m_dpiColor; }

    void triggerMouseClicked() { emit sigDpiConfigItemMouseClicked(m_dpiInfo.index); }
    void triggerSetToMouse() { emit sigDpiConfigSetToMouse(); }
    void triggerHaveChanged() { emit sigDpiConfigHaveChanged(); }

signals:
    void sigDpiConfigItemMouseClicked(int index);
    void sigDpiConfigSetToMouse();
    void sigDpiConfigHaveChanged();

private slots:
    void on_checkBox_Select_clicked();
    void on_radioButton_hasSet_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void applyNormalStyle(bool withLabels);
    void showColor(const QColor &color);
    static QString fontRule(const QString &family);

    int m_levelType;
    dpiConfigInfo m_dpiInfo;
    int m_isXY = 0;
    QColor m_dpiColor;
    bool m_mousePressed = false;
    QString m_bgColor;
    QString m_hoverColor;
    QString m_selectedColor;
    QString m_textColor;
    QString m_textCheckedColor;
    QString m_textFont;

    QFrame *m_frameDpiMain = nullptr;
    QStackedWidget *m_selectStack = nullptr;
    QWidget *m_pageSelect = nullptr;
    QWidget *m_pageSniper = nullptr;
    QCheckBox *m_checkBoxSelect = nullptr;
    QRadioButton *m_radioHasSet = nullptr;
    QLabel *m_labelSniper = nullptr;
    QFrame *m_frameDpiColor = nullptr;
    QStackedWidget *m_valueStack = nullptr;
    QWidget *m_pageXY = nullptr;
    QWidget *m_pageOne = nullptr;
    QLabel *m_labelXCaption = nullptr;
    QLabel *m_labelX = nullptr;
    QLabel *m_labelYCaption = nullptr;
    QLabel *m_labelY = nullptr;
    QLabel *m_labelXYCaption = nullptr;
    QLabel *m_labelXandY = nullptr;
};
