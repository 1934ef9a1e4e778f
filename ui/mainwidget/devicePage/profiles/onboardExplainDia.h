#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QVBoxLayout;

// The help panel of the on-board editor: what App mode and the on-board
// editor keep where, and how the two on-board layers send keys. It only
// shows texts.
class onboardExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit onboardExplainDia(QWidget *parent = nullptr);

private:
    QFrame *addSection(QVBoxLayout *into, const QString &name, const QString &header, int headerLeft,
                       const QStringList &bodies, int bodySpacing);
    void applyTheme();

    QFrame *m_frameBg;
};
