#include "testFile.h"

#include <QtTest>

// `cmake --install` from the build folder takes what was built: after the
// quick start (the program's target alone) the program installs without
// its manual page; after the manual page was built, with it. The page is
// set aside for the first case, as if never built, and put back after.
class TestInstallBuilt : public QObject
{
    Q_OBJECT
private slots:
    void installsWhatWasBuilt_data();
    void installsWhatWasBuilt();
    void cleanupTestCase();

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
    };
    static Run cmake(const QStringList &args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(BRAXOLT_TEST_CMAKE, args);
        Run r;
        if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit)
            r.exitCode = p.exitCode();
        r.out = p.readAll();
        return r;
    }
    static QString page() { return QStringLiteral(BRAXOLT_TEST_MANUAL_PAGE); }
    static QString pageAside() { return page() + QStringLiteral(".aside"); }
    static QStringList filesBelow(const QString &root)
    {
        QStringList files;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root).relativeFilePath(it.next());
        return files;
    }
    static QStringList installLists() { return QDir(BRAXOLT_TEST_BUILD_DIR "/install-lists").entryList(QDir::Files); }
    // The page back in its place, if it was set aside.
    static bool putPageBack() { return !QFile::exists(pageAside()) || QFile::rename(pageAside(), page()); }
};

void TestInstallBuilt::installsWhatWasBuilt_data()
{
    QTest::addColumn<bool>("pageBuilt");
    QTest::newRow("program's target only") << false;
    QTest::newRow("program and manual page") << true;
}

void TestInstallBuilt::installsWhatWasBuilt()
{
    QFETCH(bool, pageBuilt);
    if (page().isEmpty() && pageBuilt)
        QSKIP("this build makes no manual page (no working help2man)");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString prefix = scratch.path() + "/prefix";
    const QStringList listsBefore = installLists();
    QByteArray builtPage;
    if (!page().isEmpty()) {
        builtPage = readWholeFile(page());
        QVERIFY2(!builtPage.isEmpty(), qPrintable(page()));
        if (!pageBuilt)
            QVERIFY(QFile::rename(page(), pageAside()));
    }
    const Run installed = cmake({"--install", BRAXOLT_TEST_BUILD_DIR, "--prefix", prefix});
    QVERIFY(putPageBack());
    QVERIFY2(installed.exitCode == 0, installed.out.right(800).constData());

    const QFileInfo program(prefix + "/bin/braxolt");
    QVERIFY(program.isFile() && program.isExecutable());
    QVERIFY(QFileInfo(prefix + "/share/braxolt/translation/English.qm").isFile());
    const QString installedPage = prefix + "/share/man/man1/braxolt.1.gz";
    QCOMPARE(QFileInfo::exists(installedPage), pageBuilt);
    if (pageBuilt)
        QCOMPARE(readWholeFile(installedPage), builtPage);

    // And it comes off again, leaving the build's lists as they were.
    const Run removed = cmake({"-D", "PREFIX=" + prefix, "-P", BRAXOLT_TEST_BUILD_DIR "/uninstall.cmake"});
    QVERIFY2(removed.exitCode == 0, removed.out.constData());
    QCOMPARE(filesBelow(prefix), QStringList());
    QCOMPARE(installLists(), listsBefore);
}

void TestInstallBuilt::cleanupTestCase()
{
    QVERIFY(putPageBack());
}

QTEST_GUILESS_MAIN(TestInstallBuilt)
#include "tst_installbuilt.moc"
