#include "testFile.h"

#include <QtTest>

// The README's quick start, in a build folder of the test's own: a fresh
// configure of the source tree, a build of the program's target alone, and
// `cmake --install`, which must find every file it takes made by then
// (the program installs without its manual page); then the README's install
// command, the manual page's target too, and the install with the page.
// Nothing the install needs may come only from a full build. The tests' own
// build folder is never touched, whatever becomes of the test.
class TestInstallBuilt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void installsWhatWasBuilt_data();
    void installsWhatWasBuilt();

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray errors;
        QByteArray out;
        // What went wrong first, then how the output ended.
        QByteArray told() const { return errors + "\n...\n" + out.right(1500); }
    };
    // Waits as long as it takes: the build compiles the whole program, and
    // the test's time limit is the one that counts.
    static Run cmake(const QStringList &args)
    {
        QProcess p;
        p.start(BRAXOLT_TEST_CMAKE, args);
        Run r;
        if (p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit)
            r.exitCode = p.exitCode();
        r.errors = p.readAllStandardError();
        r.out = p.readAllStandardOutput();
        return r;
    }
    static QStringList filesBelow(const QString &root)
    {
        QStringList files;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root).relativeFilePath(it.next());
        return files;
    }
    QString build() const { return m_scratch.path() + "/build"; }

    QTemporaryDir m_scratch;
};

void TestInstallBuilt::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    // The compiler cache of this build, if it has one, finds the objects of
    // an earlier run, whatever the scratch folder is called.
    qputenv("CCACHE_BASEDIR", QFile::encodeName(m_scratch.path()));
    qputenv("CCACHE_NOHASHDIR", "1");
    const Run configured = cmake(
        {"-C", BRAXOLT_TEST_INITIAL_CACHE, "-S", BRAXOLT_TEST_SOURCE_DIR, "-B", build(), "-G", "Ninja"});
    QVERIFY2(configured.exitCode == 0, configured.told().constData());
}

void TestInstallBuilt::installsWhatWasBuilt_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<bool>("page");
    QTest::newRow("program's target only") << QStringList{"braxolt"} << false;
    // Without a working help2man the page's target only says why there is
    // none.
    QTest::newRow("program and manual page") << QStringList{"braxolt", "braxolt_manual"} << bool(BRAXOLT_TEST_MANUAL);
}

void TestInstallBuilt::installsWhatWasBuilt()
{
    QFETCH(QStringList, targets);
    QFETCH(bool, page);
    const Run built = cmake(QStringList{"--build", build(), "--parallel", BRAXOLT_TEST_BUILD_JOBS, "--target"}
                            + targets);
    QVERIFY2(built.exitCode == 0, built.told().constData());
    const QString builtPage = build() + "/dist/braxolt.1.gz";
    QCOMPARE(QFileInfo::exists(builtPage), page);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString prefix = scratch.path() + "/prefix";
    const Run installed = cmake({"--install", build(), "--prefix", prefix});
    QVERIFY2(installed.exitCode == 0, installed.told().constData());
    const QFileInfo program(prefix + "/bin/braxolt");
    QVERIFY(program.isFile() && program.isExecutable());
    QVERIFY(QFileInfo(prefix + "/share/braxolt/translation/English.qm").isFile());
    const QString installedPage = prefix + "/share/man/man1/braxolt.1.gz";
    QCOMPARE(QFileInfo::exists(installedPage), page);
    if (page)
        QCOMPARE(readWholeFile(installedPage), readWholeFile(builtPage));

    // And it comes off again, leaving no list of it behind.
    const Run removed = cmake({"-D", "PREFIX=" + prefix, "-P", build() + "/uninstall.cmake"});
    QVERIFY2(removed.exitCode == 0, removed.told().constData());
    QCOMPARE(filesBelow(prefix), QStringList());
    QCOMPARE(QDir(build() + "/install-lists").entryList(QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestInstallBuilt)
#include "tst_installbuilt.moc"
