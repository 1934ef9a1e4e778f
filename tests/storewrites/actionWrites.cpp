/*
 * Measures, window by window, which files below the roots were written and which changed. Each
 * window starts with a snapshot of every file's bytes and closes once the counter reports the
 * folders quiet. Closing turns the counter's counts and a second snapshot into rows. Opening a
 * window closes the one before, and rows, faults and printTable close the last one first, so each
 * of them sees every window finished. The constructor opens the start step, so counting has no gap
 * from construction on, and faults holds the rows to the one-write rule.
 */
#include "storewrites/actionWrites.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// The prefix marks a step's window: addRows recognises steps by it, so an action whose name began
// with it would lose its empty row.
const QString kStep = QStringLiteral("(step) ");

} // namespace

ActionWrites::ActionWrites(const QStringList &roots, std::function<QString(const QString &)> shortName)
    : m_roots(roots)
    , m_shortName(std::move(shortName))
    , m_counter(roots)
{
    // The snapshot taken here is the baseline that the first window's changes are compared
    // against.
    open(kStep + QStringLiteral("start"), false, kStepSettleMs);
}

void ActionWrites::measure(const QString &action, const std::function<void()> &act, Expect expect, int settleMs)
{
    // Only Changes makes the window expect a change: faults reports such an action if none of its
    // rows shows a changed file.
    open(action, expect == Changes, settleMs);
    act();
    // The event loop runs after act, so timers and device replies that act started fire inside
    // this window; the wait for quiet happens later, when close runs as the next window opens.
    settle(settleMs);
}

void ActionWrites::arrange(const QString &step, const std::function<void()> &change)
{
    open(kStep + step, false, kStepSettleMs);
    // There is no settle here: late writes of change still land in this step, because close waits
    // for quiet before the next window takes its snapshot.
    change();
}

void ActionWrites::open(const QString &name, bool expectChange, int settleMs)
{
    // Closing first lets the old window's writes settle before the new snapshot, so the new
    // window's before is the old window's after and no write falls between them.
    close();
    m_open = Window{name, expectChange, settleMs, snapshot()};
}

bool ActionWrites::waitForQuiet(int quietMs)
{
    // quiet measures the time since the last activity; waited caps the whole wait at kLongestMs.
    QElapsedTimer quiet;
    QElapsedTimer waited;
    quiet.start();
    waited.start();
    qint64 seen = m_counter.activity();
    while (waited.elapsed() < kLongestMs) {
        settle(20);
        const qint64 now = m_counter.activity();
        // A new activity value or a file still being written restarts the quiet clock; with
        // quietMs 300 and a write seen at 250 ms, true comes back no sooner than about 550 ms.
        if (now != seen || m_counter.writing()) {
            seen = now;
            quiet.restart();
        } else if (quiet.elapsed() >= quietMs) {
            return true;
        }
    }
    return false;
}

void ActionWrites::close()
{
    if (!m_open)
        return;
    const bool quiet = waitForQuiet(m_open->quietMs);
    // An empty optional from take is read as an overflow of the kernel's event queue.
    const std::optional<QMap<QString, int>> writes = m_counter.take();
    const Window window = *m_open;
    // The window is copied out before reset, so the later close calls that rows or faults make
    // return at once.
    m_open.reset();
    if (!quiet) {
        m_unknown << QStringLiteral("%1: files still written %2 ms on: the writes after that were counted against "
                                    "what came next")
                         .arg(window.name)
                         .arg(kLongestMs);
    }
    // m_lost reports the overflow once, in the first window it hit; later windows still get rows,
    // built from content differences with zero writes.
    if (!writes && !m_lost) {
        m_lost = true;
        m_unknown << QStringLiteral("%1: the kernel's event queue overflowed and dropped events: the writes of this "
                                    "and every later row are not all counted")
                         .arg(window.name);
    }
    addRows(window, writes.value_or(QMap<QString, int>()), snapshot());
}

void ActionWrites::addRows(const Window &window, const QMap<QString, int> &writes,
    const QMap<QString, QByteArray> &after)
{
    // files becomes the union of the files the counter saw written, those new or different after
    // the window, and those gone from it; a file written twice that ends with its old bytes gives
    // writes 2 and changed false.
    const QMap<QString, QByteArray> &before = window.before;
    QStringList files = writes.keys();
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            files << it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            files << it.key();
    }
    files.removeDuplicates();
    std::sort(files.begin(), files.end());
    // A step that touched no file is no row: the table lists what the
    // user's actions did, and the steps only where they wrote.
    if (files.isEmpty() && !window.name.startsWith(kStep))
        m_rows.append({window.name, window.expectChange, QString(), 0, false});
    for (const QString &file : files) {
        // value() gives an empty array for an absent key, so a new empty file is told apart from a
        // missing one only by the contains comparison.
        const bool changed = before.value(file) != after.value(file) || before.contains(file) != after.contains(file);
        m_rows.append(
            {window.name, window.expectChange, m_shortName(file), FileWriteCounter::of(writes, file), changed});
    }
}

QMap<QString, QByteArray> ActionWrites::snapshot() const
{
    QMap<QString, QByteArray> files;
    for (const QString &root : m_roots) {
        // Hidden files count as well; scratch names are skipped, so a save's temporaries never
        // show up as files that appeared or vanished.
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir::cleanPath(it.next());
            if (FileWriteCounter::isScratchName(QFileInfo(path).fileName()))
                continue;
            QFile file(path);
            // A file that cannot be opened is left out, and so it looks absent in this snapshot.
            if (file.open(QIODevice::ReadOnly))
                files.insert(path, file.readAll());
        }
    }
    return files;
}

const QList<StoreWriteRow> &ActionWrites::rows()
{
    close();
    return m_rows;
}

QStringList ActionWrites::faults()
{
    close();
    QStringList lines = m_unknown;
    QSet<QString> changing;
    for (const StoreWriteRow &row : qAsConst(m_rows)) {
        if (row.changed)
            changing.insert(row.action);
    }
    for (const StoreWriteRow &row : qAsConst(m_rows)) {
        if (row.expectChange && !changing.contains(row.action)) {
            lines << QStringLiteral("%1: changed no file").arg(row.action);
            // Inserting the action here reports "changed no file" once per action, even when the
            // action has several rows.
            changing.insert(row.action);
        }
        // The file changed, so something wrote it: the counter missed it.
        if (row.changed && row.writes == 0)
            lines << QStringLiteral("%1: %2 changed, but the counter saw no write of it").arg(row.action, row.file);
        // More than one write is a fault even on a changed file; any write of an unchanged file is
        // a fault.
        if (row.writes > 1 || (row.writes > 0 && !row.changed))
            lines << QStringLiteral("%1: %2 written %3 times%4")
                         .arg(row.action, row.file)
                         .arg(row.writes)
                         .arg(row.changed ? QString() : QStringLiteral(" with nothing changed"));
    }
    return lines;
}

void ActionWrites::printTable(std::FILE *out)
{
    close();
    std::fprintf(out, "%-40s %-44s %6s  %s\n", "action", "file", "writes", "changed");
    QString last;
    for (const StoreWriteRow &row : qAsConst(m_rows)) {
        // The action's name is printed only on the first of its consecutive rows; the rows below
        // it leave the column blank.
        const QString action = row.action == last ? QString() : row.action;
        last = row.action;
        if (row.file.isEmpty()) {
            std::fprintf(out, "%-40s %-44s %6d  %s\n", qPrintable(action), "(no file)", 0, "-");
            continue;
        }
        std::fprintf(out, "%-40s %-44s %6d  %s\n", qPrintable(action), qPrintable(row.file), row.writes,
            row.changed ? "yes" : "no");
    }
}

void ActionWrites::settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Each processEvents call is held to 5 ms, so the elapsed check runs often and the loop ends
    // close to ms.
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
