#include <QtTest>

// What a fresh configure of the source tree builds, as a packager or a cross
// build configures it (without the tests): what building the program runs,
// what the default build and the install take, and the flags the shipped
// code is compiled and linked with. Each row configures a scratch build
// folder and reads the commands the build would run; nothing is compiled.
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
    static bool hasOption(const QByteArray &command, const QByteArray &option)
    {
        return command.split(' ').contains(option);
    }
};

void TestBuildConfig::configuration_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("hardened");
    QTest::addColumn<bool>("fortified");
    QTest::newRow("release") << QStringList{"-DCMAKE_BUILD_TYPE=Release"} << true << true << true;
    // help2man as find_program takes it from the cache; fortified functions
    // do nothing without optimisation.
    QTest::newRow("no working help2man, debug")
        << QStringList{"-DHELP2MAN=/bin/false", "-DCMAKE_BUILD_TYPE=Debug"} << false << true << false;
    // A named target system makes a cross build: its program cannot run here
    // to tell help2man its options.
    QTest::newRow("cross build") << QStringList{"-DCMAKE_SYSTEM_NAME=Linux"} << false << true << true;
    QTest::newRow("hardening left to the distribution") << QStringList{"-DBRAXOLT_HARDENING=OFF"} << true << false
                                                        << false;
}

void TestBuildConfig::configuration()
{
    QFETCH(QStringList, options);
    QFETCH(bool, manual);
    QFETCH(bool, hardened);
    QFETCH(bool, fortified);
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

    // Hardened: the program's own code and each library it links, not the
    // tools that only run at build time.
    QList<QByteArray> flags{"-fstack-protector-strong"};
#if defined(__x86_64__)
    flags << "-fstack-clash-protection" << "-fcf-protection";
#endif
    const QList<QByteArray> shipped{command(program, {" -c ", "/app/main.cpp"}),
                                    command(program, {" -c ", "braxolt_device.dir/"}),
                                    command(program, {" -c ", "braxolt_ui.dir/"})};
    const QByteArray tool = command(commands("svgrender"), {" -c ", "/tools/svgrender.cpp"});
    QVERIFY(!tool.isEmpty());
    for (const QByteArray &compile : shipped) {
        QVERIFY2(!compile.isEmpty(), program.right(3000).constData());
        for (const QByteArray &flag : flags) {
            QVERIFY2(hasOption(compile, flag) == hardened, (flag + "\n" + compile).constData());
            QVERIFY2(!hasOption(tool, flag), (flag + "\n" + tool).constData());
        }
        // A level the compiler sets by itself gives way to the one asked for.
        QVERIFY2(compile.contains(" -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 ") == fortified, compile.constData());
        QVERIFY2(!compile.contains("_FORTIFY_SOURCE") || fortified, compile.constData());
    }
    QVERIFY2(!tool.contains("_FORTIFY_SOURCE"), tool.constData());
    const QByteArray link = command(program, {" -o bin/braxolt "});
    QVERIFY2(link.contains("-z,relro,-z,now") == hardened, link.constData());
}

QTEST_GUILESS_MAIN(TestBuildConfig)
#include "tst_buildconfig.moc"
