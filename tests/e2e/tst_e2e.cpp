#include "app/LogCollectClass.h"

#include <QtTest>

// Starts the program as a user would, with an emulated keyboard and mouse,
// and checks what it did from the report log and its own log file. A
// screenshot of the window is left in the build folder for people to look at.
class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void keyboardAndMouse();

private:
    static QString bin(const QString &name) { return QCoreApplication::applicationDirPath() + "/" + name; }
};

void TestEndToEnd::keyboardAndMouse()
{
    QTemporaryDir home;
    const QString reportLog = home.path() + "/reports.log";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("HIDEMU_DEVICES", "keyboard:VR43RGB,mouse:MQ70");
    env.insert("HIDEMU_LOG", reportLog);
    env.remove("QT_QPA_PLATFORM");

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(bin("braxolt"), QStringList());
    QVERIFY(program.waitForStarted());

    const QString logPath = home.path() + "/data/braxolt/LogCollect/" + LogCollectClass::fileNameFor(QDate::currentDate());
    QByteArray log;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile f(logPath);
            log = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            return log.contains("--------------------END DMainWidget INIT:");
        }(),
        30000);
    QTest::qWait(1500); // let the window paint

    QProcess shot;
    shot.start(bin("screenshot"), {QDir::currentPath() + "/e2e-main-window.png"});
    QVERIFY(shot.waitForFinished(20000));
    QCOMPARE(shot.exitCode(), 0);

    program.kill();
    program.waitForFinished(5000);

    QVERIFY2(!log.contains("Unable to open Hid"), log.constData());
    QFile reports(reportLog);
    QVERIFY(reports.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = reports.readAll().split('\n');
    const QRegularExpression format("^\\d+ [01] [WR] [0-9a-f]{128}$");
    bool infoAsked[2] = {false, false};
    bool infoAnswered[2] = {false, false};
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        QVERIFY2(format.match(QString::fromLatin1(line)).hasMatch(), line.constData());
        const QList<QByteArray> f = line.split(' ');
        const int device = f.at(1).toInt();
        if (f.at(2) == "W" && f.at(3).startsWith("010d"))
            infoAsked[device] = true;
        if (f.at(2) == "R" && f.at(3).startsWith("010d"))
            infoAnswered[device] = true;
    }
    for (int d = 0; d < 2; ++d) {
        QVERIFY2(infoAsked[d], qPrintable(QString("device %1 was not enumerated").arg(d)));
        QVERIFY2(infoAnswered[d], qPrintable(QString("device %1 did not answer").arg(d)));
    }
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
