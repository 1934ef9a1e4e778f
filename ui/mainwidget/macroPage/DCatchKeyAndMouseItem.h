#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DCatchKeyAndMouseItem;
}

// One event of the macro page's event list: kind and direction icons, the
// delay, the key or button, and the event's texts kept for the page. The
// theme is copied at construction; a row keeps the look it was built with.
class DCatchKeyAndMouseItem : public QWidget
{
    Q_OBJECT
public:
    // %1 border colour, %2 background colour.
    static const char *const frameSheet;
    // The same, and %3 the side of the line ("right" left to right).
    static const char *const delayFrameSheet;
    // %1 text colour, %2 font family.
    static const char *const labelSheet;

    explicit DCatchKeyAndMouseItem(const QString &mark, QWidget *parent = nullptr);
    ~DCatchKeyAndMouseItem() override;

    void setEventInfo(int delay, const QString &type, int keyCode, const QString &codeName,
                      const QString &operateExplain);
    void setDelay(int delay);
    // A delay as a row shows it, in the language's unit.
    static QString delayText(int delay);
    void setHighlight(bool on);
    void setSelected(bool on);

    QString getMark() const { return m_mark; }
    QString getDelay() const { return m_delay; }
    QString getType() const { return m_type; }
    QString getKeyCode() const { return m_keyCode; }
    QString getCodeName() const { return m_codeName; }
    QString getOperateExplain() const { return m_operateExplain; }

signals:
    void sigDeleteKeyAndMouseEvent();
    void sigKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                 QString operateExplain);
    void sigMouseEnter(QString selectMark, QString selectOperateExplain);
    void sigMouseLeave(QString selectMark, QString selectOperateExplain);

private slots:
    void on_pushButton_Delete_clicked();

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void applyLook(const QString &background, const QString &delayBackground, const QString &text);
    void applyDelayFrame();
    void fitDelayCell();

    Ui::DCatchKeyAndMouseItem *ui;
    QString m_mark;
    QString m_delay;
    QString m_type;
    QString m_keyCode;
    QString m_codeName;
    QString m_operateExplain;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_normalBgColor;
    QString m_textColor;
    QString m_checkedTextColor;
    QString m_fontFamily;
    // Empty while the delay cell is see-through.
    QString m_delayBackground;
};
