#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

class QPushButton;

// A notice that stays until the user closes it, with a click on it or on
// its close mark (reached with Tab too): for what the user must not miss
// though it may come while they look elsewhere or before the window is
// shown, such as a file of theirs that was set aside. A toast fades within
// two seconds, often before a window started from the desktop is looked
// at. Texts that come while it is open are added below the others (one
// already there is not repeated); a notice added to a hidden window shows
// with the window. It keeps to the lower middle of its owner as the
// owner is resized.
class CbLastingNotice : public QWidget
{
    Q_OBJECT
public:
    explicit CbLastingNotice(QWidget *owner);

    void addText(const QString &text);
    // Takes back a text that is no longer true; the notice goes with its
    // last text.
    void removeText(const QString &text);
    // Puts text in the place of before, which is no longer true; where
    // before is not shown (never was, or was closed), adds text.
    void replaceText(const QString &before, const QString &text);
    QStringList texts() const { return m_texts; }
    QPushButton *closeButton() const { return m_close; }

    // The theme's colours: the text and its close mark, and what is behind
    // them, drawn opaque so that the text reads whatever the page shows.
    void setColours(const QColor &foreground, const QColor &background);
    QColor foreground() const { return m_foreground; }
    void setForeground(const QColor &foreground);
    // Room left below it in its owner; a dialog whose lowest control sits
    // near its foot gives less than the window's.
    void setBottomMargin(int pixels);

    // The notice's width for an owner of that width, and the height its
    // texts then take.
    static int widthFor(int ownerWidth);
    int heightFor(int width) const;

signals:
    void sigClosed();

public slots:
    void closeNotice();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void place();
    QRect textRect() const;

    QWidget *m_owner;
    QPushButton *m_close;
    QStringList m_texts;
    QColor m_foreground = QColor(255, 49, 53);
    QColor m_background = QColor(25, 25, 25);
    int m_bottomMargin;
};
