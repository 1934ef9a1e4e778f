#pragma once

#include "eventWaits.h"
#include "widgets/DialogProvider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <utility>

// The program's questions put on screen as a user meets them: each box is
// shown to a looker once it is laid out, then answered with the button a
// user would press. "No" unless a "Yes" was asked for beforehand. Installed
// for its lifetime.
class TourQuestions : public DialogProvider
{
public:
    using Look = std::function<void(QWidget *box)>;

    explicit TourQuestions(Look look)
        : m_look(std::move(look))
    {
        DialogProvider::setInstance(this);
    }
    ~TourQuestions() override { DialogProvider::setInstance(nullptr); }

    void answerYes() { m_yes = true; }

    // Once a dialog of that class is on screen and laid out (the program
    // may open it in a loop of its own), act on it: look, then close it as
    // a user would. A dialog that does not come within a few seconds, or
    // before the waiting object goes, is not waited for.
    template<typename Dialog>
    static void whenShown(QObject *waiting, const std::function<void(Dialog *)> &act, int triesLeft = 300)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *shown = qobject_cast<Dialog *>(top); shown && shown->isVisible()) {
                settleEvents();
                act(shown);
                return;
            }
        }
        if (triesLeft > 0)
            QTimer::singleShot(10, waiting,
                               [waiting, act, triesLeft] { whenShown<Dialog>(waiting, act, triesLeft - 1); });
    }

    bool askYesNo(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                  const QString &noText) override
    {
        const QString answer = m_yes ? yesText : noText;
        m_yes = false;
        QTimer::singleShot(0, &m_waiting, [this, answer] {
            whenShown<QMessageBox>(&m_waiting, [this, answer](QMessageBox *box) {
                m_look(box);
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text() == answer) {
                        button->click();
                        return;
                    }
                }
                box->reject();
            });
        });
        return DialogProvider::askYesNo(parent, title, text, yesText, noText);
    }

private:
    Look m_look;
    bool m_yes = false;
    QObject m_waiting;
};
