#include "braxoltInstallLayout.h"
#include "e2eProgram.h"

// The install and the Debian package as a user gets them: the files in the
// usual places, the desktop entry and the metadata valid, and the installed
// program, started from there, finds its pictures and translations.
class TestInstall : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void desktopEntryAndMetadata();
    void installedProgramAnswersVersion();
    void installedProgramFindsItsFiles();
    void debianPackage();

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
    };
    // Runs a tool to its end, both output channels together.
    static Run run(const QString &program, const QStringList &args, int timeoutMs = 120000)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        Run r;
        if (p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit)
            r.exitCode = p.exitCode();
        r.out = p.readAll();
        return r;
    }
    QString installed(const QString &relative) const { return m_prefix + "/" + relative; }
    // Every file a user gets, relative to the prefix.
    static QStringList userFiles()
    {
        return {"bin/braxolt",
                "share/braxolt/images/hidImages/Keyboard_VR43RGB.png",
                "share/braxolt/images/hidImages/Keyboard_MQ70.png",
                "share/braxolt/images/bgImageMain_Black.png",
                "share/braxolt/translation/English.qm",
                "share/braxolt/translation/Japanese.qm",
                "lib/udev/rules.d/60-braxolt.rules",
                "share/applications/org.braxolt.braxolt.desktop",
                "share/metainfo/org.braxolt.braxolt.metainfo.xml",
                "share/icons/hicolor/scalable/apps/org.braxolt.braxolt.svg",
                "share/icons/hicolor/48x48/apps/org.braxolt.braxolt.png",
                "share/icons/hicolor/256x256/apps/org.braxolt.braxolt.png",
                "share/doc/braxolt/LICENSE",
                "share/doc/braxolt/THIRD-PARTY.md"};
    }

    QTemporaryDir m_scratch;
    QString m_prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_prefix = m_scratch.path() + "/prefix";
    const Run install = run(BRAXOLT_TEST_CMAKE, {"--install", BRAXOLT_TEST_BUILD_DIR, "--prefix", m_prefix});
    QVERIFY2(install.exitCode == 0, install.out.constData());
}

void TestInstall::installedFiles_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : userFiles())
        QTest::newRow(qPrintable(file)) << file;
}

void TestInstall::installedFiles()
{
    QFETCH(QString, file);
    QVERIFY2(QFileInfo(installed(file)).isFile(), qPrintable(installed(file)));
    QVERIFY(QFileInfo(installed(file)).size() > 0);
}

void TestInstall::desktopEntryAndMetadata()
{
    const QString desktop = installed("share/applications/org.braxolt.braxolt.desktop");
    const Run entry = run("desktop-file-validate", {desktop});
    QVERIFY2(entry.exitCode == 0 && entry.out.trimmed().isEmpty(), entry.out.constData());
    const QString metainfo = installed("share/metainfo/org.braxolt.braxolt.metainfo.xml");
    const Run metadata = run("appstreamcli", {"validate", "--no-net", "--pedantic", metainfo});
    QVERIFY2(metadata.exitCode == 0, metadata.out.constData());

    // The entry starts the installed program and shows the installed icon;
    // the metadata names the entry and the licence.
    const QByteArray text = readWholeFile(desktop);
    QVERIFY(text.contains("\nExec=braxolt\n"));
    QVERIFY(text.contains("\nIcon=org.braxolt.braxolt\n"));
    const QByteArray meta = readWholeFile(metainfo);
    QVERIFY(meta.contains("<launchable type=\"desktop-id\">org.braxolt.braxolt.desktop</launchable>"));
    QVERIFY(meta.contains("<project_license>GPL-3.0-or-later</project_license>"));
    QVERIFY(meta.contains("<release version=\"" BRAXOLT_VERSION "\""));
    QVERIFY(readWholeFile(installed("share/doc/braxolt/LICENSE")).contains("GNU GENERAL PUBLIC LICENSE"));
}

void TestInstall::installedProgramAnswersVersion()
{
    const Run version = run(installed("bin/braxolt"), {"--version"}, 20000);
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("braxolt " BRAXOLT_VERSION "\n"));
}

// Started from the install with an emulated keyboard and Japanese chosen: it
// takes its files from share/braxolt, and loads the keyboard's picture and
// the translation from there. The screenshot is left for people to look at.
void TestInstall::installedProgramFindsItsFiles()
{
    E2eProgram program("keyboard:VR43RGB", installed("bin/braxolt"));
    const QString userConfig = program.userConfig();
    QVERIFY(QDir().mkpath(userConfig));
    QVERIFY(writeWholeFile(userConfig + "ZandroConfig.ini", "[Language]\nselectLanguageIndex=4\n"));
    QVERIFY(program.start());
    QTest::qWait(1500);
    QVERIFY(E2eProgram::screenshot("install-main-window.png"));
    program.stop();
    const QByteArray debug = program.process.readAllStandardError();
    const QByteArray shared = QFile::encodeName(installed("share/braxolt"));
    QVERIFY2(debug.contains("Program files: " + shared + "\n"), debug.right(3000).constData());
    QVERIFY2(!debug.contains("Translation not loaded"), debug.constData());
    QVERIFY2(!debug.contains("Keyboard picture missing"), debug.constData());
    // The keyboard was loaded, so its picture was looked for.
    QVERIFY2(debug.contains("onInitLoadHid m_currentDeviceSnInfo:"), debug.right(3000).constData());
}

void TestInstall::debianPackage()
{
    const QString out = m_scratch.path() + "/package";
    const Run pack = run(BRAXOLT_TEST_CPACK, {"-G", "DEB", "--config", BRAXOLT_TEST_BUILD_DIR "/CPackConfig.cmake",
                                              "-B", out});
    QVERIFY2(pack.exitCode == 0, pack.out.constData());
    const QStringList debs = QDir(out).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    const QString deb = out + "/" + debs.first();

    const Run contents = run("dpkg-deb", {"--contents", deb});
    QCOMPARE(contents.exitCode, 0);
    for (const QString &file : userFiles()) {
        const QString packed = "./usr/" + file;
        QVERIFY2(contents.out.contains(" " + packed.toUtf8() + "\n"), qPrintable(packed + "\n" + contents.out));
    }
    // Nothing of the build besides the program.
    QVERIFY2(!contents.out.contains("/bin/test_") && !contents.out.contains("/bin/tst_"), contents.out.constData());

    const Run fields = run("dpkg-deb", {"--field", deb, "Package", "Version", "Depends"});
    QCOMPARE(fields.exitCode, 0);
    QVERIFY2(fields.out.contains("Package: braxolt\n") && fields.out.contains("Version: " BRAXOLT_VERSION "\n"),
             fields.out.constData());
    for (const char *dependency : {"libhidapi-hidraw0", "libqt5widgets5", "libfftw3-single3", "fonts-font-awesome"})
        QVERIFY2(fields.out.contains(dependency), fields.out.constData());
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
