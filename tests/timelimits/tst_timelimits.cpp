#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

// QtTest stops a test function after a limit of its own (five minutes,
// unless QTEST_FUNCTION_TIMEOUT says otherwise), CTest the whole test after
// its TIMEOUT. A function that needs longer than five minutes on a small or
// busy machine (a build) was stopped by QtTest while CTest still allowed it
// more. So every test that runs a program of this build, each of them a
// QtTest program, gives its functions the test's whole TIMEOUT, and CTest's
// limit is the one that counts. Read from what CTest itself runs, as
// registered: a test added without the project's helper, or one whose
// environment was set again afterwards, shows here.
class TestTimeLimits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void functionLimitIsTestLimit_data();
    void functionLimitIsTestLimit();

private:
    struct Registered
    {
        QString name;
        double timeout = 0; // seconds; 0 when the test has none
        QStringList environment;
        QStringList modifications; // ENVIRONMENT_MODIFICATION
    };
    static bool runsProgramOfBuild(const QJsonArray &command);
    static QStringList settingLimit(const QStringList &variables);

    QList<Registered> m_tests;
};

bool TestTimeLimits::runsProgramOfBuild(const QJsonArray &command)
{
    // CTest names no command for a program it cannot find: one of this
    // build's not built yet (a partial build). Its limits are registered
    // all the same.
    if (command.isEmpty())
        return true;
    const QString programs = QDir::cleanPath(QStringLiteral(BRAXOLT_TEST_PROGRAM_DIR)) + QLatin1Char('/');
    // Directly or through a wrapper (the one that starts an X server).
    for (const QJsonValue &word : command) {
        if (QDir::cleanPath(word.toString()).startsWith(programs))
            return true;
    }
    return false;
}

QStringList TestTimeLimits::settingLimit(const QStringList &variables)
{
    QStringList found;
    for (const QString &v : variables) {
        if (v.startsWith(QLatin1String("QTEST_FUNCTION_TIMEOUT=")))
            found << v;
    }
    return found;
}

void TestTimeLimits::initTestCase()
{
    // CTest starts its log (Testing/Temporary/LastTest.log) even to list
    // the tests: run in the build folder it would cut short the log of the
    // run this test is part of, which CI reads for sanitizer reports. It
    // lists a copy of the build's test files instead.
    QTemporaryDir listed;
    QVERIFY(listed.isValid());
    const QDir build(QStringLiteral(BRAXOLT_TEST_BUILD_DIR));
    QDirIterator files(build.path(), {QStringLiteral("CTestTestfile.cmake")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString copy = listed.filePath(build.relativeFilePath(files.next()));
        QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
        QVERIFY(QFile::copy(files.filePath(), copy));
    }
    QProcess ctest;
    ctest.start(QStringLiteral(BRAXOLT_TEST_CTEST),
                {QStringLiteral("--show-only=json-v1"), QStringLiteral("--test-dir"), listed.path()});
    QVERIFY(ctest.waitForFinished(50000));
    QVERIFY2(ctest.exitStatus() == QProcess::NormalExit && ctest.exitCode() == 0,
             ctest.readAllStandardError().constData());
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(ctest.readAllStandardOutput(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    for (const QJsonValue &test : json.object().value(QStringLiteral("tests")).toArray()) {
        if (!runsProgramOfBuild(test[QStringLiteral("command")].toArray()))
            continue;
        Registered r;
        r.name = test[QStringLiteral("name")].toString();
        for (const QJsonValue &property : test[QStringLiteral("properties")].toArray()) {
            const QString name = property[QStringLiteral("name")].toString();
            const QJsonValue value = property[QStringLiteral("value")];
            if (name == QLatin1String("TIMEOUT"))
                r.timeout = value.toDouble();
            else if (name == QLatin1String("ENVIRONMENT"))
                r.environment = value.toVariant().toStringList();
            else if (name == QLatin1String("ENVIRONMENT_MODIFICATION"))
                r.modifications = value.toVariant().toStringList();
        }
        m_tests << r;
    }
    // This test is one of those it checks: the selection sees the tests.
    const bool self = std::any_of(m_tests.begin(), m_tests.end(),
                                  [](const Registered &r) { return r.name == QLatin1String("test_timelimits"); });
    QVERIFY2(self, "the tests CTest runs include this one");
}

void TestTimeLimits::functionLimitIsTestLimit_data()
{
    QTest::addColumn<double>("timeout");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("modifications");
    for (const Registered &r : qAsConst(m_tests))
        QTest::newRow(qPrintable(r.name)) << r.timeout << r.environment << r.modifications;
}

void TestTimeLimits::functionLimitIsTestLimit()
{
    QFETCH(double, timeout);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, modifications);
    QVERIFY2(timeout > 0, "the test has a TIMEOUT");
    const QStringList set = settingLimit(environment);
    QVERIFY2(set.size() == 1, qPrintable(QStringLiteral("QTEST_FUNCTION_TIMEOUT set once in ENVIRONMENT, not in: ")
                                         + environment.join(QStringLiteral("; "))));
    QCOMPARE(set.first().section(QLatin1Char('='), 1), QString::number(qRound64(timeout * 1000)));
    // A modification applies after ENVIRONMENT and would win over it.
    QVERIFY2(settingLimit(modifications).isEmpty(), qPrintable(modifications.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TestTimeLimits)
#include "tst_timelimits.moc"
