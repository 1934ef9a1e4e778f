#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QToolButton>
#include <QVector>

#include "ui/mainwidget/devicePage/ledTint.h"
#include "ui/mainwidget/devicePage/litCaption.h"
#include "ui/mainwidget/devicePage/litItem.h"

// One key cap of the on-screen keyboard, laid over its key on the model's
// picture. It paints its light colour, the marks of the key-assignment view
// or the look of the custom-light editor; Enter may take the two-level shape.
// Over a light it prints its key's caption again, in an ink that stands out
// from that light: the picture's own caption would show only as a tint of
// the light.
class keyboardButCustom : public QToolButton, public litItem
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);

    void setSize(int width, int height);
    void setPosition(int x, int y);
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setRowColumn(int row, int column);
    void setSpecialEnter(bool on);
    void setSpecialEnterShape(int shape);
    void setEnterNotch(int notchWidth, int notchHeight);
    void setThemeColors(const QColor &clickedColor, const QColor &customColor);
    void setCustomStatus(bool assigned);
    void setSelectStatus(bool selected, bool repaint);
    void setKeyView(bool on);
    void setCustomLightView(bool on);
    void setInDragBand(bool on);
    void setLightColorEnabled(bool on);
    void setLightColor(const QColor &color);
    // Takes the colour without asking for a paint; true when the cap shows
    // light colours and the colour differs, i.e. when it must be repainted.
    bool takeLightColor(const QColor &color);

    QColor getLightColor() const { return m_lightColor; }
    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_keyCharacter; }
    int getRow() const { return m_row; }
    int getColumn() const { return m_column; }
    bool isSelected() const { return m_selected; }
    int getPosX() const { return m_x; }
    int getPosY() const { return m_y; }
    bool isCustomStatus() const { return m_assigned; }
    bool isInDragBand() const { return m_inDragBand; }
    bool isSpecialEnter() const { return m_specialEnter; }
    int getNotchWidth() const { return m_notchWidth; }
    int getNotchHeight() const { return m_notchHeight; }
    // Whether the cap shows its key's light (the light view, the custom
    // light editor) rather than the marks of the key-assignment view.
    bool showsLight() const { return m_customLightView || !m_keyView; }
    // The caption printed on its key.
    QString caption() const { return m_captionText; }

    // In the light view a plain cap lying on the keyboard's picture is drawn
    // by the picture frame beneath it, in the frame's own paint, so that an
    // animation frame paints one widget rather than every cap; the cap
    // still takes the mouse. paintLit draws the cap's light there; the frame
    // keeps such caps in a picture of its own (see litComposite).
    bool paintedByFrame() const { return m_byFrame; }
    bool litBeneath() const override { return m_byFrame; }
    void paintLit(QPainter *painter, const QPoint &at) override;
    bool composeLit(QImage *target, const QImage &under, const QPoint &at) override;
    QRgb litColor() const override { return m_lightColor.rgba(); }
    int litShape() const override { return m_lightShapeSerial; }

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawKey(QPainter *painter, const QColor &fill, const QColor &border);
    void drawRounded(QPainter *painter, const QColor &fill, const QColor &border);
    void drawFace(QPainter *painter, const QColor &fill);
    void drawRim(QPainter *painter, const QColor &border);
    void drawTwoLevel(QPainter *painter, const QColor &fill, const QColor &border);
    QRegion twoLevelShape() const;
    bool hasLightShape() const;
    void buildLightEdge();
    const QImage *lightPicture();
    void forgetLightPicture();
    void paintCaption(QPainter *painter, const QPoint &at);
    QWidget *frameBeneath() const;
    void syncPaintOwner();
    void requestRepaint();

    bool m_hovered = false;
    int m_width = 34;
    int m_height = 38;
    bool m_assigned = false;
    bool m_selected = false;
    int m_x = 0;
    int m_y = 0;
    int m_row = 0;
    int m_column = 0;
    int m_keyDec = 0;
    QString m_keyCharacter;
    QString m_captionText;
    int m_specialEnterShape = 0;
    bool m_specialEnter = false;
    int m_notchWidth = 0;
    int m_notchHeight = 0;
    bool m_keyView = true;
    bool m_customLightView = false;
    bool m_lightColorEnabled = false;
    QColor m_hoverFill;
    QColor m_hoverBorder;
    QColor m_selectedFill;
    QColor m_selectedBorder;
    QColor m_assignedFill;
    QColor m_assignedBorder;
    QColor m_highlight;
    QColor m_lightColor;
    bool m_inDragBand = false;
    // The animated light view repaints every cap many times a second: the
    // cap's face and rim are drawn once in white, and each new colour tints
    // them, rather than the rim being stroked again on every paint.
    ledTint m_lightEdge; // every pixel but the face's plain inside
    QImage m_lightPicture;
    QRgb m_lightPictureColor = 0;
    bool m_lightPictureValid = false;
    bool m_lightEdgeBuilt = false;
    int m_lightShapeSerial = 0;
    bool m_byFrame = false;
    litCaption m_caption;
};
