#include <QtTest>

// What a fresh configure of the source tree builds, as a packager or a cross
// build configures it (without the tests): what building the program runs,
// and what the default build and the install take. Each row configures a
// scratch build folder and reads the commands the build would run; nothing
// is compiled.
class TestBuildConfig : public QObject
{
    Q_OBJECT
private slots:
    void configuration_data();
    void configuration();

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
    };
    static Run run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        Run r;
        if (p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit)
            r.exitCode = p.exitCode();
        r.out = p.readAll();
        return r;
    }
    // The one command of a build's list that holds every given word.
    static QByteArray command(const QByteArray &commands, const QList<QByteArray> &words)
    {
        for (const QByteArray &line : commands.split('\n')) {
            bool all = true;
            for (const QByteArray &word : words)
                all = all && line.contains(word);
            if (all)
                return line;
        }
        return QByteArray();
    }
};

void TestBuildConfig::configuration_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("manual");
    QTest::newRow("release") << QStringList{"-DCMAKE_BUILD_TYPE=Release"} << true;
    // help2man as find_program takes it from the cache.
    QTest::newRow("no working help2man") << QStringList{"-DHELP2MAN=/bin/false"} << false;
    // A named target system makes a cross build: its program cannot run here
    // to tell help2man its options.
    QTest::newRow("cross build") << QStringList{"-DCMAKE_SYSTEM_NAME=Linux"} << false;
}

void TestBuildConfig::configuration()
{
    QFETCH(QStringList, options);
    QFETCH(bool, manual);
    QTemporaryDir build;
    QVERIFY(build.isValid());
    const Run configured = run(BRAXOLT_TEST_CMAKE,
                               QStringList{"-S", BRAXOLT_TEST_SOURCE_DIR, "-B", build.path(), "-G", "Ninja",
                                           "-DCMAKE_MAKE_PROGRAM=" BRAXOLT_TEST_NINJA,
                                           "-DCMAKE_CXX_COMPILER=" BRAXOLT_TEST_CXX_COMPILER,
                                           "-DCMAKE_C_COMPILER=" BRAXOLT_TEST_C_COMPILER, "-DBUILD_TESTING=OFF"}
                                   + options);
    QVERIFY2(configured.exitCode == 0, configured.out.constData());
    const auto commands = [&](const QString &target) {
        const Run listed = run(BRAXOLT_TEST_NINJA, {"-C", build.path(), "-t", "commands", target});
        return listed.exitCode == 0 ? listed.out : QByteArray();
    };
    const QByteArray program = commands("braxolt");
    const QByteArray all = commands("all");
    QVERIFY2(program.contains(" -o bin/braxolt "), program.right(3000).constData());

    // The program builds without help2man whatever the system has; the
    // default build and the install take the manual page where it can be
    // written.
    QVERIFY2(!program.contains("help2man"), command(program, {"help2man"}).constData());
    QCOMPARE(all.contains("help2man"), manual);
    QFile install(build.path() + "/dist/cmake_install.cmake");
    QVERIFY(install.open(QIODevice::ReadOnly));
    QCOMPARE(install.readAll().contains("/braxolt.1.gz"), manual);
}

QTEST_GUILESS_MAIN(TestBuildConfig)
#include "tst_buildconfig.moc"
