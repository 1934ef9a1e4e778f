#pragma once

#include "device/keyMatrixPosition.h"
#include "ui/mainwidget/devicePage/keyInfoData.h"
#include "ui/mainwidget/devicePage/litComposite.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

namespace Ui {
class keyboardPage;
}

class ArrowWidget;
class KeyGridFocus;
class buildUpColorShowArea;
class dragShowArea;
class keyboardButCustom;
class sideLightButtonCustom;

// The on-screen keyboard: the model's picture with one key cap over each key
// and one bar over each side-light LED, placed from the model's key layout.
// Used as the key-assignment view (a click picks a key), the lighting view
// (the lighting engine colours the caps) and the custom-light editor (keys
// are picked by clicking or dragging a band and take one colour).
class keyboardPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowCount = 6;
    static constexpr int columnCount = 22;

    explicit keyboardPage(QWidget *parent = nullptr);
    ~keyboardPage() override;

    void setModel(const QString &model);
    // Locates and reads the model's layout and builds the caps from it.
    bool loadKeyboardInfo(const QString &model);
    // Builds the caps from the text of a layout file. After a successful
    // build every cell of the key grid holds a cap (an invisible placeholder
    // where the file has no key).
    bool parseKeyboardInfo(const QByteArray &text);

    void applyTheme();
    void setKeyClickDisabled(bool disabled);
    void setCustomLightMode(bool on);
    void setCustomKeyView(bool showCurrentKey, bool keyView);
    void clearCurrentKey();
    void hideKeyTips();
    void setSideLightVisible(bool on);
    void clearSelectedKeys();
    void setSelectedKeysColor(int r, int g, int b);
    void setColorBuildUp(const QList<double> &positions, const QList<QColor> &colors);

    QMap<int, keyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    // Where each key of getKeyButtonMap sits in the lighting matrix.
    QMap<int, keyMatrixPosition> getKeyPositionMap() const;
    QList<keyboardButCustom *> getSelectedKeys() const { return m_selectedKeys; }
    QList<sideLightButtonCustom *> getSideLightButtons() const { return m_sideLightButtons; }
    bool hasSideLight() const { return m_hasSideLight; }
    bool isSupportOnboard() const { return m_supportOnboard; }
    keyboardButCustom *getCurrentKey() const { return m_currentKey; }
    QString getModel() const { return m_model; }
    // The cap of a key-matrix cell; null outside the grid or before a load.
    keyboardButCustom *keyButtonAt(int row, int column) const;
    // Model codes name files; only plain codes are taken.
    static bool isValidModelCode(const QString &model);

    // The cap of each key-matrix cell, row-major; read by the device page
    // and the lighting engine.
    keyboardButCustom *m_keyButtons[rowCount][columnCount] = {};

signals:
    void sigKeyboardAlreadyLoad();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigUpdateCustomLight();

public slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onDragArea(int startX, int startY, int endX, int endY);
    void onDragAreaMousePress();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void clearLayout();
    keyboardButCustom *createKeyButton(const keyInfoData &key, int row, int column);
    void applyThemeToKeys();
    void destroyKeyTip();
    // The sheet's background of the whole page, drawn once.
    const QImage &background();

    Ui::keyboardPage *ui;
    KeyGridFocus *m_keyFocus = nullptr;
    QPointer<ArrowWidget> m_keyTip;
    QList<QPointer<QWidget>> m_openTips;
    keyboardButCustom *m_currentKey = nullptr;
    QMap<int, keyboardButCustom *> m_keyButtonMap;
    buildUpColorShowArea *m_colorShowArea = nullptr;
    bool m_keyClickDisabled = false;
    bool m_customLightMode = false;
    dragShowArea *m_dragArea = nullptr;
    QList<keyboardButCustom *> m_touchedKeys;
    QList<keyboardButCustom *> m_selectedKeys;
    QList<sideLightButtonCustom *> m_sideLightButtons;
    int m_sideOffsetX = 10;
    int m_sideOffsetY = 10;
    bool m_hasSideLight = false;
    bool m_supportOnboard = false;
    bool m_specialEnter = false;
    int m_specialEnterShape = 0;
    bool m_showOnboardSelect = false;
    QString m_model;
    QString m_fontFamily;
    QImage m_background;
    litComposite m_lights; // the background with the side light round the picture
};
