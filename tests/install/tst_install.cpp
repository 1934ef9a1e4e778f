#include "braxoltInstallLayout.h"
#include "e2eProgram.h"

// The install and the Debian package as a user gets them: the files in the
// usual places, the desktop entry and the metadata valid, and the installed
// program, started from there, finds its pictures and translations. The
// package passes Debian's policy checker, and the uninstall removes what the
// user installed, whatever was installed or packed from the build since.
class TestInstall : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void desktopEntryAndMetadata();
    void softwareCentreCatalogue();
    void installedProgramAnswersVersion();
    void hardenedProgram();
    void installedProgramFindsItsFiles();
    void debianPackage();
    void debianPolicy();
    void uninstallRemovesOnlyItsOwnInstall();
    void uninstallAnyDestination_data();
    void uninstallAnyDestination();
    void uninstallOfNoInstallFails_data();
    void uninstallOfNoInstallFails();
    void cleanupTestCase();

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
    };
    // Runs a tool to its end, both output channels together; in a folder
    // and with variables (NAME=value) of its own where given.
    static Run run(const QString &program, const QStringList &args, int timeoutMs = 120000,
                   const QString &folder = QString(), const QStringList &variables = {})
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(folder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &variable : variables)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        p.setProcessEnvironment(env);
        p.start(program, args);
        Run r;
        if (p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit)
            r.exitCode = p.exitCode();
        r.out = p.readAll();
        return r;
    }
    // Installs the build into a prefix with the README's command.
    static Run install(const QString &prefix)
    {
        return run(BRAXOLT_TEST_CMAKE, {"--install", BRAXOLT_TEST_BUILD_DIR, "--prefix", prefix});
    }
    static Run uninstall(const QString &prefix)
    {
        return run(BRAXOLT_TEST_CMAKE, {"-D", "PREFIX=" + prefix, "-P", BRAXOLT_TEST_BUILD_DIR "/uninstall.cmake"});
    }
    // Every file below a folder, relative to it.
    static QStringList filesBelow(const QString &root)
    {
        QStringList files;
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root).relativeFilePath(it.next());
        files.sort();
        return files;
    }
    // The lists of what each install from the build wrote, by name.
    static QMap<QString, QByteArray> installLists()
    {
        QMap<QString, QByteArray> lists;
        const QString folder = BRAXOLT_TEST_BUILD_DIR "/install-lists";
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            lists.insert(name, readWholeFile(folder + "/" + name));
        return lists;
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
                "share/doc/braxolt/THIRD-PARTY.md",
                "share/doc/braxolt/copyright",
                "share/doc/braxolt/changelog.gz",
                "share/man/man1/braxolt.1.gz"};
    }

    QTemporaryDir m_scratch;
    QString m_userPrefix;
    QString m_prefix;
    QString m_deb;
    QString m_staged;
    QMap<QString, QByteArray> m_listsBefore;
};

// In the order a user may run them: their own install, the package, and the
// tests' install (the one most tests look at).
void TestInstall::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_listsBefore = installLists();
    m_userPrefix = m_scratch.path() + "/user";
    m_prefix = m_scratch.path() + "/prefix";
    const Run user = install(m_userPrefix);
    QVERIFY2(user.exitCode == 0, user.out.constData());

    const QString out = m_scratch.path() + "/package";
    const Run pack = run(BRAXOLT_TEST_CPACK, {"-G", "DEB", "--config", BRAXOLT_TEST_BUILD_DIR "/CPackConfig.cmake",
                                              "-B", out});
    QVERIFY2(pack.exitCode == 0, pack.out.constData());
    const QStringList debs = QDir(out).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_deb = out + "/" + debs.first();
    // The tree the package was made from, under its /usr.
    QDirIterator staged(out + "/_CPack_Packages", {"braxolt"}, QDir::Files, QDirIterator::Subdirectories);
    while (staged.hasNext()) {
        const QString path = staged.next();
        if (path.endsWith("/usr/bin/braxolt"))
            m_staged = path.chopped(int(strlen("/bin/braxolt")));
    }
    QVERIFY2(!m_staged.isEmpty(), "no staged package tree");

    const Run tests = install(m_prefix);
    QVERIFY2(tests.exitCode == 0, tests.out.constData());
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
    QVERIFY(meta.contains("<translation type=\"qt\">"));
    QVERIFY(meta.contains("<modalias>usb:v0416pB23Cd*</modalias>"));
}

// What a distribution's catalogue makes of the install: the program with the
// devices it is for and every language it is translated into, found by the
// metadata's translation domain.
void TestInstall::softwareCentreCatalogue()
{
    const QString result = m_scratch.path() + "/catalogue";
    const Run compose = run("appstreamcli", {"compose", "--no-net", "--no-color", "--print-report=full",
                                             "--result-root=" + result, "--origin=braxolt", "--prefix=/", m_prefix});
    QVERIFY2(compose.exitCode == 0, compose.out.constData());
    QProcess unzip;
    unzip.start("gzip", {"-dc", result + "/share/swcatalog/xml/braxolt.xml.gz"});
    QVERIFY(unzip.waitForFinished(20000));
    const QByteArray catalogue = unzip.readAllStandardOutput();
    QVERIFY2(catalogue.contains("<id>org.braxolt.braxolt</id>"), (compose.out + catalogue).constData());
    // No warning or error (a translation domain that finds nothing, a
    // missing icon) in the report.
    const QRegularExpression hint("^\\s+[EW]: ", QRegularExpression::MultilineOption);
    QVERIFY2(!hint.match(QString::fromUtf8(compose.out)).hasMatch(), compose.out.constData());
    QVERIFY2(catalogue.contains("<modalias>usb:v0416pB250d*</modalias>"), catalogue.constData());
    // One language per translation file, by locale; the source language is
    // English.
    QStringList expected{"en_US"};
    for (const QString &ts : QDir(BRAXOLT_TEST_SOURCE_DIR "/translations").entryList({"*.ts"})) {
        const QByteArray head = readWholeFile(BRAXOLT_TEST_SOURCE_DIR "/translations/" + ts).left(300);
        const QRegularExpressionMatch m =
            QRegularExpression(" language=\"([A-Za-z_]+)\"").match(QString::fromUtf8(head));
        QVERIFY2(m.hasMatch(), qPrintable(ts));
        if (m.captured(1) != "en")
            expected << m.captured(1);
    }
    QStringList langs;
    QRegularExpressionMatchIterator it = QRegularExpression("<lang percentage=\"\\d+\">([^<]+)</lang>")
                                             .globalMatch(QString::fromUtf8(catalogue));
    while (it.hasNext())
        langs << it.next().captured(1);
    expected.sort();
    langs.sort();
    QCOMPARE(langs, expected);
}

void TestInstall::installedProgramAnswersVersion()
{
    const Run version = run(installed("bin/braxolt"), {"--version"}, 20000);
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("braxolt " BRAXOLT_VERSION "\n"));
}

// The installed program as Debian's hardening-check (devscripts) sees it.
// Two of its checks cannot tell here and are made from the machine code:
// it knows stack clash protection only by the probe loop of a frame past
// 16 KiB or of alloca, which the program has none of, and control-flow
// protection only by the marking the linker gives a program whose every
// object has it, which Debian 12's C library startup files (crt1.o, crti.o)
// lack.
void TestInstall::hardenedProgram()
{
#ifndef BRAXOLT_TEST_HARDENED
    QSKIP("built without hardening (BRAXOLT_HARDENING=OFF, or an instrumented build)");
#else
    const QString program = installed("bin/braxolt");
    const Run check = run("hardening-check", {program});
    qInfo().noquote() << "hardening-check:\n" + QString::fromUtf8(check.out);
    QVERIFY2(check.exitCode >= 0, "hardening-check did not run (package devscripts)");
    QMap<QString, QString> verdicts;
    for (const QString &line : QString::fromUtf8(check.out).split('\n')) {
        const int colon = line.indexOf(": ");
        if (line.startsWith(' ') && colon > 0)
            verdicts.insert(line.left(colon).trimmed(), line.mid(colon + 2));
    }
    for (const QString name : {"Position Independent Executable", "Stack protected", "Fortify Source functions",
                                "Read-only relocations", "Immediate binding"})
        QVERIFY2(verdicts.value(name).startsWith("yes"), qPrintable(name + ": " + verdicts.value(name)));
#if defined(__x86_64__)
    const Run code = run("objdump", {"-d", "-j", ".text", "-M", "intel", "--no-show-raw-insn", program});
    QCOMPARE(code.exitCode, 0);
    // Stack clash: a frame of a page or more is taken a page at a time,
    // each page touched ("or [rsp],0") before the next.
    QVERIFY2(code.out.contains("or     QWORD PTR [rsp],0x0"), "no stack probe in the program");
    QRegularExpressionMatchIterator frames =
        QRegularExpression("\tsub +rsp,0x([0-9a-f]+)\n").globalMatch(QString::fromLatin1(code.out));
    while (frames.hasNext()) {
        // A signed immediate: "sub rsp,-128" gives back the red zone.
        const QString size = frames.next().captured(1);
        QVERIFY2(qint64(size.toULongLong(nullptr, 16)) <= 0x1000,
                 qPrintable("a frame taken whole: sub rsp,0x" + size));
    }
    // Control flow: every function other code may call by its address (the
    // program's global ones) starts at a branch target mark. _start is the C
    // library's.
    QMap<QByteArray, bool> marked;
    const QList<QByteArray> lines = code.out.split('\n');
    const QRegularExpression label("^([0-9a-f]+) <[^>]+>:$");
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QRegularExpressionMatch m = label.match(QString::fromLatin1(lines[i]));
        if (m.hasMatch())
            marked.insert(m.captured(1).toLatin1(), lines[i + 1].contains("\tendbr64"));
    }
    const Run symbols = run("nm", {"--defined-only", program});
    QCOMPARE(symbols.exitCode, 0);
    int global = 0;
    for (const QByteArray &line : symbols.out.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3 || (fields[1] != "T" && fields[1] != "W") || fields[2] == "_start"
            || !marked.contains(fields[0]))
            continue;
        ++global;
        QVERIFY2(marked.value(fields[0]), ("no branch target mark: " + fields[2]).constData());
    }
    QVERIFY2(global > 1000, qPrintable(QString::number(global) + " global functions"));
#endif
#endif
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
    const QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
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
    const Run contents = run("dpkg-deb", {"--contents", m_deb});
    QCOMPARE(contents.exitCode, 0);
    for (const QString &file : userFiles()) {
        const QString packed = "./usr/" + file;
        QVERIFY2(contents.out.contains(" " + packed.toUtf8() + "\n"), qPrintable(packed + "\n" + contents.out));
    }
    // Nothing of the build besides the program.
    QVERIFY2(!contents.out.contains("/bin/test_") && !contents.out.contains("/bin/tst_"), contents.out.constData());

    const Run fields = run("dpkg-deb", {"--field", m_deb, "Package", "Version", "Depends", "Recommends", "Suggests",
                                        "Maintainer"});
    QCOMPARE(fields.exitCode, 0);
    QVERIFY2(fields.out.contains("Package: braxolt\n") && fields.out.contains("Version: " BRAXOLT_VERSION "\n"),
             fields.out.constData());
    for (const char *dependency : {"libhidapi-hidraw0", "libqt5widgets5", "libfftw3-single3", "fonts-font-awesome"})
        QVERIFY2(fields.out.contains(dependency), fields.out.constData());
    // Without a CJK font Japanese, Korean and Chinese captions are empty
    // boxes; without Qt's catalogues Qt's dialogs speak English; the music
    // effect listens through a PulseAudio server.
    QVERIFY2(fields.out.contains("Recommends: fonts-wqy-microhei | fonts-noto-cjk, qttranslations5-l10n\n"),
             fields.out.constData());
    QVERIFY2(fields.out.contains("Suggests: pulseaudio | pipewire-pulse\n"), fields.out.constData());
    QVERIFY2(QRegularExpression("\nMaintainer: [^<\n]+ <[^@>\n]+@[^>\n]+>\n").match(QString::fromUtf8(fields.out)).hasMatch(),
             fields.out.constData());
}

// Debian's policy checker finds no error, and none of the faults a package
// made here once had, at any level. Its silence counts only from a checker
// that faults a package with errors: a small one made here, without a
// copyright file, must fail it, with the tag named.
void TestInstall::debianPolicy()
{
    const QString probe = m_scratch.path() + "/lintian-probe";
    QVERIFY(QDir().mkpath(probe + "/DEBIAN"));
    QVERIFY(writeWholeFile(probe + "/DEBIAN/control", "Package: lintian-probe\nVersion: 1.0\nArchitecture: all\n"
                                                      "Maintainer: Probe <probe@example.org>\n"
                                                      "Description: package without a copyright file\n"
                                                      " Made to be faulted by the policy checker.\n"));
    const Run built = run("dpkg-deb", {"--root-owner-group", "--build", probe, probe + ".deb"});
    QVERIFY2(built.exitCode == 0, built.out.constData());
    const Run faulted = run("lintian", {probe + ".deb"});
    QVERIFY2(faulted.exitCode == 2 && faulted.out.split('\n').contains("E: lintian-probe: no-copyright-file"),
             qPrintable(QString("lintian exited with %1 on a package without a copyright file, printing:\n%2")
                            .arg(faulted.exitCode)
                            .arg(QString::fromUtf8(faulted.out))));

    const Run lintian = run("lintian", {"--display-info", "--no-tag-display-limit", m_deb}, 300000);
    qInfo().noquote() << "lintian:\n" + QString::fromUtf8(lintian.out);
    // 1 is a lintian that gave up (an unreadable package, a check that
    // died), 2 a tag at the level --fail-on names (errors by default): the
    // first prints no "E:" line of the package's own.
    QVERIFY2(lintian.exitCode == 0,
             qPrintable(QString("lintian exited with %1 (-1: did not run; package lintian)").arg(lintian.exitCode)));
    QStringList tags{"malformed-contact", "no-changelog", "no-copyright-file", "extended-description-line-too-long",
                     "no-manual-page", "copyright-without-copyright-notice", "changelog-file-not-compressed",
                     "groff-message", "appstream-metadata-missing-modalias-provide"};
#ifdef BRAXOLT_TEST_HARDENED
    tags << "hardening-no-fortify-functions" << "hardening-no-relro" << "hardening-no-bindnow"
         << "hardening-no-stackprotector";
#endif
    for (const QByteArray &line : lintian.out.split('\n')) {
        QVERIFY2(!line.startsWith("E: "), line.constData());
        for (const QString &tag : tags)
            QVERIFY2(!line.contains(" " + tag.toUtf8()), line.constData());
    }
}

// The user's own install comes off after packing and the tests' install:
// each of its files, and the program's own folders; a file the user put in a
// shared folder stays, and so do the package's tree and the other install.
// The lists the uninstall reads for other prefixes are as they were.
void TestInstall::uninstallRemovesOnlyItsOwnInstall()
{
    QVERIFY(writeWholeFile(m_userPrefix + "/share/applications/other.desktop", "[Desktop Entry]\n"));
    const Run removed = uninstall(m_userPrefix);
    QVERIFY2(removed.exitCode == 0, removed.out.constData());
    QCOMPARE(filesBelow(m_userPrefix), QStringList{"share/applications/other.desktop"});
    QVERIFY(!QFileInfo::exists(m_userPrefix + "/share/braxolt"));
    QVERIFY(!QFileInfo::exists(m_userPrefix + "/share/doc/braxolt"));
    for (const QString &file : userFiles()) {
        QVERIFY2(QFileInfo(installed(file)).isFile(), qPrintable(installed(file)));
        QVERIFY2(QFileInfo(m_staged + "/" + file).isFile(), qPrintable(m_staged + "/" + file));
    }
    // Nothing left to remove there.
    const Run again = uninstall(m_userPrefix);
    QVERIFY(again.exitCode != 0);
    // CMake breaks a long message into lines.
    QVERIFY2(again.out.simplified().contains("Nothing was installed into " + QFile::encodeName(m_userPrefix)),
             again.out.constData());

    // The tests' own install comes off the same way, and every list is as
    // it was before the tests.
    const Run tests = uninstall(m_prefix);
    QVERIFY2(tests.exitCode == 0, tests.out.constData());
    QCOMPARE(filesBelow(m_prefix), QStringList{});
    QCOMPARE(installLists(), m_listsBefore);
    QVERIFY2(QFileInfo(m_staged + "/bin/braxolt").isFile(), "the package's tree was touched");
}

// The README's install and uninstall into destinations that once went wrong.
// The install's list names each file by its absolute path, whole, so the
// uninstall removes them all from wherever it runs. The install runs in one
// folder (a relative DESTDIR is taken from there), the uninstall in another.
void TestInstall::uninstallAnyDestination_data()
{
    QTest::addColumn<QString>("prefix"); // empty: the configured one
    QTest::addColumn<QString>("destdir");
    QTest::addColumn<QString>("uninstallDestdir");
    QTest::addColumn<QString>("root"); // where the files land
    const QString scratch = m_scratch.path();
    const QString odd = scratch + "/odd;pre fix";
    QTest::newRow("prefix with ';' and a space") << odd << QString() << QString() << odd;
    QTest::newRow("relative DESTDIR") << QString() << "stage" << scratch + "/here/stage"
                                      << scratch + "/here/stage" BRAXOLT_TEST_INSTALL_PREFIX;
    const QString stage = scratch + "/st;age";
    QTest::newRow("DESTDIR with ';'") << QString() << stage << stage << stage + BRAXOLT_TEST_INSTALL_PREFIX;
}

void TestInstall::uninstallAnyDestination()
{
    QFETCH(QString, prefix);
    QFETCH(QString, destdir);
    QFETCH(QString, uninstallDestdir);
    QFETCH(QString, root);
    const QString here = m_scratch.path() + "/here";
    const QString elsewhere = m_scratch.path() + "/elsewhere";
    QVERIFY(QDir().mkpath(here) && QDir().mkpath(elsewhere));
    const QMap<QString, QByteArray> before = installLists();
    QStringList args{"--install", BRAXOLT_TEST_BUILD_DIR};
    if (!prefix.isEmpty())
        args << "--prefix" << prefix;
    const QStringList installVariables = destdir.isEmpty() ? QStringList() : QStringList{"DESTDIR=" + destdir};
    const Run installedRun = run(BRAXOLT_TEST_CMAKE, args, 120000, here, installVariables);
    QVERIFY2(installedRun.exitCode == 0, installedRun.out.constData());
    QVERIFY(QFileInfo(root + "/bin/braxolt").isFile());

    // The new list holds every file that landed, each a line.
    QByteArray list;
    const QMap<QString, QByteArray> after = installLists();
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            list = it.value();
    QStringList listed = QString::fromUtf8(list).split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^[^#]"));
    listed.sort();
    QStringList landed;
    for (const QString &file : filesBelow(root))
        landed << root + "/" + file;
    QCOMPARE(listed, landed);

    QStringList uninstallArgs;
    if (!prefix.isEmpty())
        uninstallArgs << "-D" << "PREFIX=" + prefix;
    uninstallArgs << "-P" << BRAXOLT_TEST_BUILD_DIR "/uninstall.cmake";
    const QStringList uninstallVariables =
        uninstallDestdir.isEmpty() ? QStringList() : QStringList{"DESTDIR=" + uninstallDestdir};
    const Run removed = run(BRAXOLT_TEST_CMAKE, uninstallArgs, 120000, elsewhere, uninstallVariables);
    QVERIFY2(removed.exitCode == 0, removed.out.constData());
    QCOMPARE(filesBelow(root), QStringList{});
    QCOMPARE(installLists(), before);
}

// A prefix nothing was installed into (a mistyped one) fails and says so.
void TestInstall::uninstallOfNoInstallFails_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("never installed into") << "/nonexistent/braxolt-prefix";
    QTest::newRow("the package's staging") << QString();
}

void TestInstall::uninstallOfNoInstallFails()
{
    QFETCH(QString, prefix);
    if (prefix.isEmpty())
        prefix = m_staged;
    const QStringList before = filesBelow(m_staged);
    const Run removed = uninstall(prefix);
    QVERIFY2(removed.exitCode != 0 && removed.out.contains("Nothing was installed into"), removed.out.constData());
    QCOMPARE(filesBelow(m_staged), before);
}

void TestInstall::cleanupTestCase()
{
    // A failed test leaves its lists; drop them with the scratch folder.
    uninstall(m_userPrefix);
    uninstall(m_prefix);
    const QString lists = BRAXOLT_TEST_BUILD_DIR "/install-lists/";
    for (const QString &name : installLists().keys())
        if (!m_listsBefore.contains(name))
            QFile::remove(lists + name);
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
