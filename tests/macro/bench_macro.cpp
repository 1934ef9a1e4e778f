// Figures of the macro page: one recorded event from the hook slot until its
// row is shown, and a rebuild of a list of 200 macros.
#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "platform/FakeLowLevelInputSource.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

// CPU time of the GUI thread: on a loaded machine wall time mostly
// measures the wait for a core.
static double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

static double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->loadThemeConfig(0);
    QTemporaryDir dir;
    const QString path = dir.filePath("zandroMacro.xml");
    xmlInterface xml;

    FakeLowLevelInputSource source;
    LowLevelInputSource::setCurrent(&source);
    std::vector<double> eventMs;
    std::vector<double> eventCpuMs;
    for (int run = 0; run < 20; ++run) {
        xml.CreateXmlFile(QFile::encodeName(path).toStdString());
        xml.AddMacroNode(QFile::encodeName(path).toStdString(), "1", "Bench");
        DMacroPage page;
        page.setMacroFile(path, &xml);
        page.setCurrentPage(true);
        page.resize(1163, 659);
        page.show();
        page.loadMacroList();
        page.startOrStopRecord();
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer t;
            t.start();
            const double cpu = threadCpuMs();
            source.injectKey(0x41, (i % 2) ? 0x80u : 0u);
            app.processEvents();   // the row laid out and painted
            eventMs.push_back(double(t.nsecsElapsed()) / 1e6);
            eventCpuMs.push_back(threadCpuMs() - cpu);
        }
        page.startOrStopRecord();
    }
    std::printf("macro record event to row: p50 %.3f ms, p99 %.3f ms (%zu events); CPU p50 %.3f ms, p99 %.3f ms\n",
                percentile(eventMs, 0.5), percentile(eventMs, 0.99), eventMs.size(), percentile(eventCpuMs, 0.5),
                percentile(eventCpuMs, 0.99));

    xml.CreateXmlFile(QFile::encodeName(path).toStdString());
    for (int i = 1; i <= 200; ++i)
        xml.AddMacroNode(QFile::encodeName(path).toStdString(), QByteArray::number(i).constData(),
                         QStringLiteral("Macro%1").arg(i).toStdString());
    DMacroPage page;
    page.setMacroFile(path, &xml);
    page.resize(1163, 659);
    page.show();
    app.processEvents();
    // The rebuild alone, then the rebuild until the rows are laid out and
    // painted: rows polish when first shown.
    std::vector<double> loadMs, loadCpuMs, shownMs, shownCpuMs;
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer t;
        t.start();
        const double cpu = threadCpuMs();
        page.loadMacroList();
        loadMs.push_back(double(t.nsecsElapsed()) / 1e6);
        loadCpuMs.push_back(threadCpuMs() - cpu);
        app.processEvents();
        shownMs.push_back(double(t.nsecsElapsed()) / 1e6);
        shownCpuMs.push_back(threadCpuMs() - cpu);
        app.processEvents(); // the rows replaced are deleted
    }
    std::printf("macro list of 200 macros: p50 %.1f ms, max %.1f ms; CPU p50 %.1f ms, max %.1f ms\n",
                percentile(loadMs, 0.5), *std::max_element(loadMs.begin(), loadMs.end()), percentile(loadCpuMs, 0.5),
                *std::max_element(loadCpuMs.begin(), loadCpuMs.end()));
    std::printf("macro list of 200 macros until shown: p50 %.1f ms, max %.1f ms; CPU p50 %.1f ms, max %.1f ms\n",
                percentile(shownMs, 0.5), *std::max_element(shownMs.begin(), shownMs.end()),
                percentile(shownCpuMs, 0.5), *std::max_element(shownCpuMs.begin(), shownCpuMs.end()));
    LowLevelInputSource::setCurrent(nullptr);
    return 0;
}
