#pragma once

#include "fileWriteCounter.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <optional>

// What one user action, or one step of the bench, did to one file.
struct StoreWriteRow
{
    QString action; // a step's as "(step) <what it does>"
    bool expectChange = true; // the action is meant to store something
    QString file; // as the bench names it, relative to the folder it lies in
    int writes = 0; // renames onto it, closes after writing and removals, as the file system saw them
    bool changed = false;
};

// The writes of each file below a few folders, told apart by the window
// they came in: an action measured for itself, or a step of the bench in
// between (the start, a device page shown, the bench's own files, a part of
// the program not measured here). The windows follow each other without a
// gap from the start of the count, so every write the file system sees
// falls in one: none is thrown away. A step is held to the rule of an
// action that is not meant to store anything: it may write a file it
// changes once (the bench's own file, a profile the program adds), and a
// file it leaves as it was not at all.
//
// A window is closed when the next one opens (or the rows are read), once
// the folders have been quiet for as long as the window was given to
// settle: no write, no temporary filled, no file written in place, no file
// left open with changes. A write that comes late, after a pause shorter
// than that, is the window's all the same; a window that is never quiet
// within kLongestMs is a fault, as is an overflow of the kernel's event
// queue, which leaves the counts unknown from then on.
class ActionWrites
{
public:
    enum Expect { Changes, ChangesNothing };
    static constexpr int kStepSettleMs = 300;
    static constexpr int kLongestMs = 10000;

    // roots: the folders whose files count. shortName: a file's name in the
    // rows. Counting starts at once, in a step called "start".
    ActionWrites(const QStringList &roots, std::function<QString(const QString &)> shortName);
    ActionWrites(const ActionWrites &) = delete;
    ActionWrites &operator=(const ActionWrites &) = delete;

    bool isValid() const { return m_counter.isValid(); }

    // Opens the action's window, runs act and lets timers and device
    // replies run for settleMs.
    void measure(const QString &action, const std::function<void()> &act, Expect expect, int settleMs);
    // Opens the step's window and runs change.
    void arrange(const QString &step, const std::function<void()> &change);

    const QList<StoreWriteRow> &rows();
    // The rows that break the rule and what made the counts unknown, one
    // line each; empty when all is well.
    QStringList faults();
    void printTable(std::FILE *out);

    // Runs the event loop for ms milliseconds.
    static void settle(int ms);

private:
    struct Window
    {
        QString name;
        bool expectChange = false;
        int quietMs = kStepSettleMs;
        QMap<QString, QByteArray> before;
    };
    void open(const QString &name, bool expectChange, int settleMs);
    void close();
    bool waitForQuiet(int quietMs);
    QMap<QString, QByteArray> snapshot() const;
    void addRows(const Window &window, const QMap<QString, int> &writes, const QMap<QString, QByteArray> &after);

    QStringList m_roots;
    std::function<QString(const QString &)> m_shortName;
    FileWriteCounter m_counter;
    QList<StoreWriteRow> m_rows;
    QStringList m_unknown; // why counts are missing or cut
    bool m_lost = false;
    std::optional<Window> m_open;
};
