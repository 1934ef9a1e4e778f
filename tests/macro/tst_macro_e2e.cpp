#include "config/LogCollectClass.h"

#include <QtTest>

// The real program with emulated devices: MACRO, Add, Record, two keys,
// Record again; the macro file then holds the four events.
class TestMacroEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void recordIntoNewMacro();

private:
    static QString bin(const QString &name) { return QCoreApplication::applicationDirPath() + "/" + name; }
    static bool xdotool(const QStringList &args)
    {
        return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
    }
    static bool screenshot(const QString &name)
    {
        return QProcess::execute(bin("screenshot"), {QDir::currentPath() + "/" + name}) == 0;
    }

    // Places in the main window at its form size, the window at 0, 0.
    static constexpr QPoint kMacroButton{541, 20};
    static constexpr QPoint kAddButton{339, 73};
    static constexpr QPoint kRecordButton{185, 649};
    static constexpr QPoint kAway{640, 380};
};

void TestMacroEndToEnd::recordIntoNewMacro()
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("HIDEMU_DEVICES", "keyboard:VR43RGB,mouse:MQ70");
    env.remove("QT_QPA_PLATFORM");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(bin("braxolt"), QStringList());
    QVERIFY(program.waitForStarted());

    const QString logPath = home.path() + "/data/braxolt/LogCollect/" + LogCollectClass::fileNameFor(QDate::currentDate());
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile f(logPath);
            return f.open(QIODevice::ReadOnly) && f.readAll().contains("--------------------END DMainWidget INIT:");
        }(),
        30000);
    QTest::qWait(1500);

    auto click = [](const QPoint &at) {
        return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    };
    QVERIFY(click(kMacroButton));
    QTest::qWait(1000);
    QVERIFY(click(kAddButton));
    QTest::qWait(1000);
    QVERIFY(screenshot("macro-e2e-added.png"));
    QVERIFY(click(kRecordButton));
    QTest::qWait(1000);
    QVERIFY(xdotool({"mousemove", QString::number(kAway.x()), QString::number(kAway.y())}));
    QTest::qWait(300);
    QVERIFY(xdotool({"key", "a"}));
    QTest::qWait(300);
    QVERIFY(xdotool({"key", "b"}));
    QTest::qWait(1000);
    QVERIFY(screenshot("macro-e2e-recording.png"));
    QVERIFY(click(kRecordButton));
    QTest::qWait(1500);
    QVERIFY(screenshot("macro-e2e-recorded.png"));

    program.kill();
    program.waitForFinished(5000);

    QFile macros(home.path() + "/data/braxolt/UserConfig/zandroMacro.xml");
    QVERIFY(macros.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(macros.readAll());
    QRegularExpressionMatchIterator it = QRegularExpression(
        "<item mark=\"([0-9a-f]{16})\" delay=\"\\d+\" type=\"key\" keyCode=\"(\\d+)\" codeName=\"(\\w)\" operateExplain=\"(\\w+)\" />")
        .globalMatch(text);
    QStringList events;
    QStringList marks;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        events << m.captured(2) + "/" + m.captured(3) + "/" + m.captured(4);
        marks << m.captured(1);
    }
    QVERIFY2(text.contains("<macro index=\"1\" name=\"Macro1\">"), qPrintable(text));
    QCOMPARE(events, (QStringList{"4/A/down", "4/A/up", "5/B/down", "5/B/up"}));
    QCOMPARE(marks[0], marks[1]);
    QCOMPARE(marks[2], marks[3]);
    QVERIFY2(!text.contains("type=\"mouse\""), qPrintable(text));
}

QTEST_MAIN(TestMacroEndToEnd)
#include "tst_macro_e2e.moc"
