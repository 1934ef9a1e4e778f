#pragma once

#include <QObject>
#include <functional>

class LowLevelInputSource;

// The desktop's input source cannot keep a key from other programs, so a
// capture keeps it at least from this program's own windows: installed on
// the application while a capture runs, it eats the key events whose
// virtual-key code the rule withholds. Auto-repeats pass, as they do past
// the hook procedure.
class KeyWithholdFilter : public QObject
{
    Q_OBJECT
public:
    using Rule = std::function<bool(int virtualKey)>;

    KeyWithholdFilter(LowLevelInputSource *source, Rule withheld, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LowLevelInputSource *source;
    Rule withheld;
};
