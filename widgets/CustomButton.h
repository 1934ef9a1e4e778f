#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QToolButton>

// A side-menu button: an icon at the left (right, right to left) and a bold
// caption beside it on a flat background that is normal, hovered or selected. Selected, it shows
// the "Sel" twin of its "Def" icon. It paints neither the on/off nor the
// pressed state of the underlying button.
class CustomButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CustomButton(QWidget *parent = nullptr);
    ~CustomButton() override;

    void setIconAndText(const QString &iconPath, const QString &caption);
    void setSelected(bool selected);
    void setButtonColors(const QColor &selectedBackground, const QColor &hoverBackground,
                         const QColor &normalBackground, const QColor &textColor,
                         const QColor &selectedTextColor, const QString &fontFamily);
    void setIds(int firstId, int secondId);

    int getFirstId() const { return firstId; }
    int getSecondId() const { return secondId; }
    QString getIconPath() const { return iconPath; }
    QString getCaption() const { return caption; }
    bool isSelected() const { return selected; }
    bool isHovered() const { return hovered; }

    // The selected twin of an icon path: the three characters before its
    // first "." become "Sel"; a path without room for them is kept.
    static QString selectedIconPath(const QString &iconPath);

    // Where and in what font the caption is drawn.
    QRect captionRect() const;
    QFont captionFont() const;
    // The caption as drawn: cut short with "…" when it is wider than its box.
    QString shownCaption() const;

    // The button is drawn for this height: a menu that must give way makes
    // it shorter, and the icon and caption then keep to its middle.
    static constexpr int designHeight = 35;
    QSize sizeHint() const override;

    static constexpr int iconX = 15;
    static constexpr int iconY = 11;
    static constexpr int captionX = 48;
    static constexpr int captionY = 10;
    static constexpr int captionWidth = 130;
    static constexpr int captionHeight = 50;
    // Room kept free between a long caption and the button's far edge.
    static constexpr int captionEndMargin = 10;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showWholeCaptionInTip();
    QRect iconRect(int side) const;
    int rise() const;

    int firstId = 0;
    int secondId = 0;
    QString iconPath = QStringLiteral(":/images/device/defaultDef.png");
    QString caption;
    bool selected = false;
    bool hovered = false;
    bool captionTip = false;
    QColor selectedBackground = QColor(25, 25, 25, 255);
    QColor hoverBackground = QColor(40, 40, 40, 255);
    QColor normalBackground = QColor(35, 35, 35, 255);
    QColor textColor = QColor(185, 185, 185, 255);
    QColor selectedTextColor = QColor(255, 49, 53, 255);
    QString fontFamily = QStringLiteral("Microsoft YaHei");
};
