#include "storewrites/storeWriteBench.h"

#include <QApplication>

#include <cstdio>

// Every user action that stores something, made on the real window over an
// emulated keyboard and mouse: how often each file was written, counted by
// the file system, and whether the action changed it.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    StoreWriteBench bench;
    QString why;
    if (!bench.ready(&why)) {
        std::printf("storewrites: %s\n", qPrintable(why));
        return 1;
    }
    // The parts named on the command line, or all of them, in this order.
    const QStringList only = app.arguments().mid(1);
    const QList<QPair<QString, void (*)(StoreWriteBench &)>> parts
        = {{"profiles", runProfileActions}, {"keyboard", runKeyboardActions}, {"mouse", runMouseActions},
            {"onboard", runOnboardActions}, {"macros", runMacroActions}, {"settings", runSettingsActions}};
    for (const auto &part : parts) {
        if (only.isEmpty() || only.contains(part.first))
            part.second(bench);
    }
    bench.printTable(stdout);
    const QStringList faults = bench.faults();
    std::printf("storewrites: %d of the rows above break the rule (at most one write of a file an action "
                "changes, none of a file it leaves as it was)\n",
        int(faults.size()));
    return 0;
}
