#pragma once

#include <QCoreApplication>
#include <QString>

class QSettings;

// Starting with the system: the desktop's autostart entry of the program
// and the setting AutoStart/isAutoStart. The entry is what starts the
// program, so it decides: the setting and the settings dialog's box are
// set to what the entry became, never to what was asked for, and an entry
// that could not be written or removed gives a text for the user.
class DAutoStartSetting
{
    Q_DECLARE_TR_FUNCTIONS(DAutoStartSetting)
public:
    struct Outcome
    {
        bool on = false;  // the entry is there
        QString failure;  // for the user; empty when the entry is as asked
    };

    // Where the entry is (empty without a home folder).
    static QString entryPath();
    // Writes the entry (on) or removes it (off).
    static Outcome apply(bool on);
    // On when the entry is there to start the program, whatever the
    // setting says (an entry put back by hand, or a crash between writing
    // the entry and the setting, starts the program all the same); off
    // when the desktop would not start this program by it (hidden or
    // disabled in its startup tool, or naming another program).
    static bool isOn();
    // Sets AutoStart/isAutoStart to what the entry does, where it says
    // otherwise (nothing is written when they agree). Gives isOn().
    static bool bringInLine(QSettings &settings);

private:
    // What the user is told of an entry that could not be written (on) or
    // removed, for the system's reason.
    static QString failureText(bool on, const QString &entryPath, const QString &reason);
};
