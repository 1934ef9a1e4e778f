#pragma once

#include "widgets/CaptionWrap.h"

#include <QStyle>
#include <QStyleOptionButton>

// An option button (radio or check box) whose caption takes more lines
// where its room is too narrow for one, so no option is cut short. text()
// stays the whole caption.
template<typename Button, QStyle::ContentsType Contents, QStyle::ControlElement Element>
class WrapOption : public Button
{
public:
    explicit WrapOption(QWidget *parent = nullptr)
        : Button(parent)
    {
        // Narrower than its one-line caption when the room asks, taller then.
        QSizePolicy policy = this->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        policy.setVerticalPolicy(QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        this->setSizePolicy(policy);
    }

    QSize minimumSizeHint() const override { return CaptionWrap::narrowestSize(this, option(), Contents); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return CaptionWrap::sizeForWidth(this, option(), Contents, width).height();
    }
    // The caption as drawn, a line feed at each break.
    QString shownCaption() const { return CaptionWrap::shownCaption(this, option(), Contents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionButton opt = option();
        CaptionWrap::paint(this, opt, Contents, Element);
    }

private:
    QStyleOptionButton option() const
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        return opt;
    }
};
