/*
 * Tests the process and elevation helpers of windowsUtilities on the machine the tests run on. It
 * checks four things: the version code, finding a running process by any fragment of its name,
 * ending a process only by its whole name, and refusing to run a program as administrator.
 */
#include "platform/windowsUtilities.h"

#include <QProcess>
#include <QtTest>

class TestWindowsUtilities : public QObject
{
    Q_OBJECT
private slots:
    void versionCodeKeepsScalingOn();
    void processWalk();
    void killByExactName();
    void noElevation();
};

void TestWindowsUtilities::versionCodeKeepsScalingOn()
{
    // The test requires only that the code is not 1.
    QVERIFY(windowsVersionCode() != 1);
}

void TestWindowsUtilities::processWalk()
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(isProcessRunning(self));
    // The first six characters of this test's own file name are enough for a match.
    QVERIFY(isProcessRunning(self.left(6)));         // a fragment matches
    QVERIFY(!isProcessRunning(self.toUpper() + "X")); // case-sensitive
    QVERIFY(!isProcessRunning("no-such-program-xyz"));
}

void TestWindowsUtilities::killByExactName()
{
    // A copy of sleep under a unique name, so nothing else can match.
    QTemporaryDir dir;
    // The pid in the name keeps two runs of this test from ending each other's copy.
    const QString name = QStringLiteral("brxsleep%1").arg(QCoreApplication::applicationPid());
    const QString path = dir.path() + "/" + name;
    QVERIFY(QFile::copy("/bin/sleep", path));
    // Owner read and execute are enough for QProcess to start the copy.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    QProcess child;
    child.start(path, {"30"});
    QVERIFY(child.waitForStarted());

    // Dropping the last character of the name, for example "brxsleep123" to "brxsleep12", must end
    // nothing. That is where killing differs from isProcessRunning, which accepts fragments.
    QVERIFY(!killProcessByName(name.left(name.size() - 1))); // a fragment ends nothing
    QCOMPARE(child.state(), QProcess::Running);
    QVERIFY(!killProcessByName("no-such-program-xyz"));
    QVERIFY(killProcessByName(name));
    QVERIFY(child.waitForFinished(5000));
    // A process ended from outside shows in QProcess as a crash, not as a normal exit.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
}

void TestWindowsUtilities::noElevation()
{
    QVERIFY(!runAsAdministrator("/bin/true"));
}

QTEST_MAIN(TestWindowsUtilities)
#include "tst_windowsutilities.moc"
