#pragma once

#include "config/customKeyInfo.h"
#include "config/mouseCustomKeyInfo.h"
#include "ui/mainwidget/devicePage/mouse/mouseLayoutInfo.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QFrame;
class QPushButton;
class xmlInterface;

// The mouse picture of the key-assignment tab: a leader line from each
// button on the picture to a caption button beside it, the caption telling
// the function assigned. Clicking a caption selects that button.
class DMousePage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int buttonCount = 8;
    static constexpr int captionWidth = 110;

    explicit DMousePage(const QString &model, QWidget *parent = nullptr);

    // The button of an id: its profile code and untranslated default caption.
    static int buttonCodeOf(int id);
    static const char *defaultCaptionOf(int id);

    void loadMouseInfo(const QString &model);
    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    void setXmlStore(xmlInterface *xml) { m_xml = xml; }
    void setProfileFile(const char *profileFilePath);
    int getSupportEnableXY() const { return m_layout.supportEnableXY; }
    bool isLoaded() const { return m_loaded; }

    void setButtonFunctionText(const mouseCustomKeyInfo &keyInfo);
    void setButtonText(int buttonCode, const QString &text);
    void resetButtonText(int buttonCode);
    void resetAllButtonText();
    void applyTheme();
    void retranslate() { resetAllButtonText(); }

    QPushButton *button(int id) const;
    QString getModel() const { return m_model; }
    QMap<int, QString> getKeyNameMap() const { return m_keyNameMap; }
    xmlInterface *getXmlInterface() const { return m_xml; }
    QString getProfileFile() const { return m_profileFilePath; }
    int selectedIndex() const { return m_selected ? m_selectedKey.Index : -1; }

signals:
    void sigMouseButtonClicked(int selIndex);
    void sigMouseInfoAlreadyLoad();

public slots:
    void onCurMouseIndexChanged(int selIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int idOfCode(int buttonCode) const;
    void placeCaptions();

    QString m_model;
    QString m_picturePath;
    QMap<int, QString> m_keyNameMap;
    xmlInterface *m_xml = nullptr;
    // Kept whole: a cut path would name another file.
    QString m_profileFilePath;
    mouseLayoutInfo m_layout;
    QMap<int, mouseKeyInfoData> m_keyMap;
    bool m_loaded = false;
    mouseKeyInfoData m_selectedKey;
    bool m_selected = false;
    QFrame *m_background = nullptr;
    QPushButton *m_buttons[buttonCount] = {};
    QButtonGroup *m_group = nullptr;
    customKeyInfo m_lastKeyInfo;
    QFont m_captionFont;

    QColor m_bgColor;
    QColor m_lineColor;
    QColor m_dotColor;
    QColor m_leftLineColor;
    QColor m_leftDotColor;
    QColor m_selectedColor;
};
