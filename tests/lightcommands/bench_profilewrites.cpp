#include "config/DDataManager.h"
#include "config/xmlFileSaver.h"
#include "config/xmlInterface.h"
#include "profiles/keyboardPageBench.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/profiles/profileListItem.h"
#include "widgets/CustomButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMetaObject>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/stat.h>

namespace {

// Inode and modification time: what any write of the file changes.
QByteArray identity(const QString &path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(st.st_ino)) + ' ' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
}

// The store's file writes since the last call.
unsigned long long writesSince(quint64 *mark)
{
    const quint64 now = xmlFileSaver::fileWrites();
    const quint64 n = now - *mark;
    *mark = now;
    return n;
}

} // namespace

// How often the profile file is written (each time the whole file and a
// sync to disk) by the actions of the keyboard's lighting view and of the
// profile list, on an emulated keyboard: an effect click and its OK, a
// colour change and its OK, a switch to another profile.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    quietBenchmarkOutput();
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    QDir().mkpath(dir);
    const QString macroPath = dir + "/zandroMacro.xml";

    xmlInterface xml;
    xml.CreateXmlFile(macroPath.toStdString());
    Bench bench;
    bench.add("VR43RGB")->setSerial("W1r2I3t4E5s6P7e8R9c0H1a2N3g4E5x6");
    // A second profile to switch to: a copy of the first.
    const std::string path = firstKeyboardLoad(bench, xml, macroPath);
    if (path.empty())
        return 1;
    xml.CopyConfigToFileAsNew(path, path, "1");

    DDevicePage page;
    page.setMacroFile(macroPath.toUtf8().constData(), &xml);
    page.resize(1200, 790);
    page.show();
    if (!page.setDeviceList(bench.plugged()))
        return 1;
    settleEvents(300);
    page.findChild<QAbstractButton *>("pushButton_Led")->click();
    settleEvents(200);
    auto *editor = page.findChild<ColorWheelTool *>();
    auto *breath = page.findChild<CustomButton *>("toolButton_Breath");
    QPushButton *ok = editor ? editor->findChild<QPushButton *>("pushButton_OK") : nullptr;
    if (!breath || !ok) {
        std::printf("profilewrites: the lighting view is not there\n");
        return 1;
    }
    const QByteArray macroBefore = identity(macroPath);
    quint64 mark = xmlFileSaver::fileWrites();

    breath->click();
    const unsigned long long effectClick = writesSince(&mark);
    ok->click();
    const unsigned long long effectOk = writesSince(&mark);
    ok->click();
    const unsigned long long secondOk = writesSince(&mark);
    editor->onColorItemSelcSignal(QColor(10, 20, 30));
    const unsigned long long colour = writesSince(&mark);
    ok->click();
    const unsigned long long colourOk = writesSince(&mark);
    settleEvents(200);

    const QList<profileListItem *> rows = openProfileList(page);
    if (rows.size() != 2) {
        std::printf("profilewrites: profile list has %d rows, expected 2\n", int(rows.size()));
        return 1;
    }
    mark = xmlFileSaver::fileWrites();
    profileListItem *other = rows.at(1);
    QMetaObject::invokeMethod(other, "sigProfileItemMouseClicked", Q_ARG(QString, other->getProfileIndex()),
                              Q_ARG(QString, other->getProfileName()));
    settleEvents(300);
    const unsigned long long profileSwitch = writesSince(&mark);

    std::printf("profilewrites: effect click %llu, its OK %llu, OK again with nothing changed %llu\n", effectClick,
                effectOk, secondOk);
    std::printf("profilewrites: colour change %llu, its OK %llu\n", colour, colourOk);
    std::printf("profilewrites: profile switch %llu\n", profileSwitch);
    if (identity(macroPath) != macroBefore)
        std::printf("profilewrites: the macro file was written too: the counts above include it\n");
    return 0;
}
