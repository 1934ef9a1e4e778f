// Figures of the macro page: one recorded event from the hook slot until its
// row is shown, and a rebuild of a list of 200 macros.
#include "app/DDataManager.h"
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
#include <vector>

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
            source.injectKey(0x41, (i % 2) ? 0x80u : 0u);
            app.processEvents();   // the row laid out and painted
            eventMs.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        page.startOrStopRecord();
    }
    std::printf("macro record event to row: p50 %.3f ms, p99 %.3f ms (%zu events)\n", percentile(eventMs, 0.5),
                percentile(eventMs, 0.99), eventMs.size());

    xml.CreateXmlFile(QFile::encodeName(path).toStdString());
    for (int i = 1; i <= 200; ++i)
        xml.AddMacroNode(QFile::encodeName(path).toStdString(), QByteArray::number(i).constData(),
                         QStringLiteral("Macro%1").arg(i).toStdString());
    DMacroPage page;
    page.setMacroFile(path, &xml);
    std::vector<double> loadMs;
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer t;
        t.start();
        page.loadMacroList();
        loadMs.push_back(double(t.nsecsElapsed()) / 1e6);
        app.processEvents();
    }
    std::printf("macro list of 200 macros: p50 %.1f ms, max %.1f ms\n", percentile(loadMs, 0.5),
                *std::max_element(loadMs.begin(), loadMs.end()));
    LowLevelInputSource::setCurrent(nullptr);
    return 0;
}
