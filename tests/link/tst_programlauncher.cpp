#include "platform/ProgramLauncher.h"
#include "platform/RecordingProgramLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_programlauncher : public QObject
{
    Q_OBJECT

private slots:
    void startsAnExecutableWithoutAShell_data();
    void startsAnExecutableWithoutAShell();
    void missingPathStartsNothing_data();
    void missingPathStartsNothing();
    void testDoubleTakesOver();
};

void tst_programlauncher::startsAnExecutableWithoutAShell_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("tool");
    QTest::newRow("blanks") << QStringLiteral("my tool");
    QTest::newRow("shell characters") << QStringLiteral("a;touch injected;b $(x) `y` & |");
}

void tst_programlauncher::startsAnExecutableWithoutAShell()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString program = dir.filePath(name);
    const QString marker = dir.filePath(QStringLiteral("ran"));
    {
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$#\" > \"" + QFile::encodeName(marker) + "\"\n");
    }
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(ProgramLauncher().launch(program));
    // Started with no arguments at all.
    auto contents = [&marker] {
        QFile ran(marker);
        return ran.open(QIODevice::ReadOnly) ? ran.readAll() : QByteArray();
    };
    QTRY_COMPARE(contents(), QByteArray("0\n"));
    // The name was never split or interpreted.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("injected"))));
    QVERIFY(!QFile::exists(QStringLiteral("injected")));
}

void tst_programlauncher::missingPathStartsNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("no such file") << QStringLiteral("/nonexistent/dir/tool");
}

void tst_programlauncher::missingPathStartsNothing()
{
    QFETCH(QString, path);
    QVERIFY(!ProgramLauncher().launch(path));
}

void tst_programlauncher::testDoubleTakesOver()
{
    RecordingProgramLauncher recorder;
    ProgramLauncher *desktop = ProgramLauncher::instance();
    ProgramLauncher::setInstance(&recorder);
    QCOMPARE(ProgramLauncher::instance(), &recorder);
    ProgramLauncher::instance()->launch(QStringLiteral("/x/y z"));
    QCOMPARE(recorder.launched(), QStringList{QStringLiteral("/x/y z")});
    ProgramLauncher::setInstance(nullptr);
    QCOMPARE(ProgramLauncher::instance(), desktop);
}

QTEST_MAIN(tst_programlauncher)
#include "tst_programlauncher.moc"
