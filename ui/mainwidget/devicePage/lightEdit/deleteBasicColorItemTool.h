#pragma once

#include <QWidget>

class QPushButton;

// The content of the palette's delete popup: one delete button.
class deleteBasicColorItemTool : public QWidget
{
    Q_OBJECT
public:
    explicit deleteBasicColorItemTool(QWidget *parent = nullptr);

    QPushButton *button() const { return m_button; }

signals:
    void sigDeleteBasicColor();

private:
    QPushButton *m_button = nullptr;
};
