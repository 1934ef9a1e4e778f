/*
 * Runs the real program with an emulated VR43RGB keyboard and MQ70 mouse, and drives it from
 * outside. Clicks go through E2eProgram at fixed window points. Key presses and pointer moves go
 * through the xdotool command. Fixed waits give the program time to react between steps. After
 * quitting, the test reads each key <item> of the user's macro file with a regular expression and
 * compares the key codes, names, directions and the marks that tie a down to its up.
 */
#include "e2eProgram.h"

// The real program with emulated devices: MACRO, Add, Record, two keys,
// Record again; the macro file then holds the four events, and the program
// ends cleanly by its close button.
class TestMacroEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void recordIntoNewMacro();

private:
    // Only an exit code of 0 counts as success, so a command that fails, or that cannot be started
    // at all, fails the step.
    static bool xdotool(const QStringList &args)
    {
        return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
    }

    // Places in the main window at its form size, the window at 0, 0.
    static constexpr QPoint kMacroButton{541, 20};
    static constexpr QPoint kAddButton{339, 73};
    static constexpr QPoint kRecordButton{185, 649};
    static constexpr QPoint kAway{640, 380};
};

void TestMacroEndToEnd::recordIntoNewMacro()
{
    E2eProgram program("keyboard:VR43RGB,mouse:MQ70");
    QVERIFY(program.start());
    QTest::qWait(1500);
    auto screenshot = &E2eProgram::screenshot;
    auto click = &E2eProgram::click;
    QVERIFY(click(kMacroButton));
    QTest::qWait(1000);
    QVERIFY(click(kAddButton));
    QTest::qWait(1000);
    QVERIFY(screenshot("macro-e2e-added.png"));
    QVERIFY(click(kRecordButton));
    QTest::qWait(1000);
    // The pointer is moved away from the buttons before typing, because the final check requires
    // that the file holds no mouse item.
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

    // quit returns text only when the program did not end cleanly, and that text becomes the
    // failure message.
    const QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());

    QFile macros(program.userConfig() + "zandroMacro.xml");
    QVERIFY(macros.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(macros.readAll());
    // Captures the 16-hex-digit mark, the key code, a one-character code name and the direction of
    // each key item; items that do not match the pattern are not counted.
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
    // Typing 'a' then 'b' must give a down and an up for each key, in that order, stored as key
    // codes 4 and 5 with upper-case names.
    QCOMPARE(events, (QStringList{"4/A/down", "4/A/up", "5/B/down", "5/B/up"}));
    // Indexing is in range because the comparison above has already required four events; each
    // key's down and up must share one mark.
    QCOMPARE(marks[0], marks[1]);
    QCOMPARE(marks[2], marks[3]);
    QVERIFY2(!text.contains("type=\"mouse\""), qPrintable(text));
}

QTEST_MAIN(TestMacroEndToEnd)
#include "tst_macro_e2e.moc"
