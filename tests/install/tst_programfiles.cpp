/*
 * Checks two lookups of the program's files against small trees built in a temporary folder, then
 * the fix text and headline handling of the widget that reports a refused device. Each data-driven
 * case builds its tree with makeTree, passes the absolute executable folder to the static lookup
 * and compares the result with the expected path under the same root, so the root's own name never
 * matters. fixText is checked for phrases it must hold and one it must not. The last test drives a
 * DeviceAccessTip bound to a label and checks that the tip replaces and later restores that
 * label's text.
 */
#include "config/DDataManager.h"
#include "testFile.h"
#include "ui/mainwidget/DeviceAccessTip.h"

#include <QtTest>

// Where the program finds its files, in a build folder and installed, and
// the fix it names when a device is refused.
class TestProgramFiles : public QObject
{
    Q_OBJECT
private slots:
    void programFilesDir_data();
    void programFilesDir();
    void udevRulesFile_data();
    void udevRulesFile();
    void fixText_data();
    void fixText();
    void tipTakesOverTheHeadline();

private:
    // Makes the files and folders (a trailing slash) below root.
    static bool makeTree(const QString &root, const QStringList &entries)
    {
        // Stops at the first entry that cannot be made, so a false result means the tree may be
        // only partly built.
        for (const QString &entry : entries) {
            const QString path = root + "/" + entry;
            // A file entry gets its parent folders made first and then the content "x"; a folder
            // entry is made with all missing parents.
            if (entry.endsWith('/') ? !QDir().mkpath(path)
                                    : !(QDir().mkpath(QFileInfo(path).path()) && writeWholeFile(path, "x")))
                return false;
        }
        return true;
    }
};

void TestProgramFiles::programFilesDir_data()
{
    // Both path columns are relative to the temporary root; the test prefixes the root to each
    // before comparing.
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<QString>("found");
    QTest::newRow("build folder") << QStringList{"build/bin/braxolt", "build/bin/translation/", "build/bin/images/"}
                                  << "build/bin" << "build/bin";
    // images/ alone beside the executable is enough for the build folder to be taken.
    QTest::newRow("build folder, pictures only") << QStringList{"build/bin/braxolt", "build/bin/images/"}
                                                 << "build/bin" << "build/bin";
    // Nothing lies beside usr/bin, so the lookup is expected to reach usr/share/braxolt, where
    // translation/ lies.
    QTest::newRow("installed") << QStringList{"usr/bin/braxolt", "usr/share/braxolt/translation/"} << "usr/bin"
                               << "usr/share/braxolt";
    // When both places hold translation/, the executable's own folder is returned.
    QTest::newRow("beside the executable wins")
        << QStringList{"usr/bin/translation/", "usr/share/braxolt/translation/"} << "usr/bin" << "usr/bin";
    // With neither folder present, the executable's folder is still returned rather than an empty
    // path.
    QTest::newRow("neither: the executable's folder") << QStringList{"opt/x/braxolt"} << "opt/x" << "opt/x";
}

void TestProgramFiles::programFilesDir()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, executableDir);
    QFETCH(QString, found);
    QTemporaryDir root;
    QVERIFY(makeTree(root.path(), tree));
    // Both sides are absolute under the same root, so the comparison holds whatever name
    // QTemporaryDir chose.
    QCOMPARE(DDataManager::programFilesDir(root.path() + "/" + executableDir), root.path() + "/" + found);
}

void TestProgramFiles::udevRulesFile_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<QString>("found");
    // A rules file beside the executable is found there; an installed one is looked for in
    // lib/udev/rules.d under the executable folder's parent, as usr/bin leads to
    // usr/lib/udev/rules.d.
    QTest::newRow("beside the executable") << QStringList{"build/bin/60-braxolt.rules"} << "build/bin"
                                           << "build/bin/60-braxolt.rules";
    QTest::newRow("installed") << QStringList{"usr/bin/braxolt", "usr/lib/udev/rules.d/60-braxolt.rules"}
                               << "usr/bin" << "usr/lib/udev/rules.d/60-braxolt.rules";
    // An empty rules.d folder counts as no rules file.
    QTest::newRow("none") << QStringList{"usr/bin/braxolt", "usr/lib/udev/rules.d/"} << "usr/bin" << "";
}

void TestProgramFiles::udevRulesFile()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, executableDir);
    QFETCH(QString, found);
    QTemporaryDir root;
    QVERIFY(makeTree(root.path(), tree));
    // An empty expected text stands for no file, which must come back as a null QString and not as
    // the root path.
    QCOMPARE(DDataManager::udevRulesFile(root.path() + "/" + executableDir),
             found.isEmpty() ? QString() : root.path() + "/" + found);
}

void TestProgramFiles::fixText_data()
{
    // The rules file path handed to fixText, the parts the text must contain, and one part it must
    // never contain.
    QTest::addColumn<QString>("rulesFile");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QString>("neverSays");
    // Only the cases that list this line require the reload step; the case with a prefix udev does
    // not read checks only the copy.
    const QString reload = "\nsudo udevadm control --reload && sudo udevadm trigger";
    // A file already in /usr/lib/udev/rules.d is named as installed, and no copy command may
    // appear.
    QTest::newRow("installed by the package")
        << "/usr/lib/udev/rules.d/60-braxolt.rules"
        << QStringList{"installed (/usr/lib/udev/rules.d/60-braxolt.rules)", reload} << "sudo cp";
    // /usr/local/lib/udev/rules.d also counts as installed.
    QTest::newRow("installed under /usr/local")
        << "/usr/local/lib/udev/rules.d/60-braxolt.rules" << QStringList{"installed (", reload} << "sudo cp";
    QTest::newRow("build folder")
        << "/home/me/braxolt/build/bin/60-braxolt.rules"
        << QStringList{"\nsudo cp /home/me/braxolt/build/bin/60-braxolt.rules /etc/udev/rules.d/" + reload}
        << "installed (";
    // The same lib/udev/rules.d tail under another prefix is not taken as installed, so a copy
    // command is expected.
    QTest::newRow("a prefix udev does not read")
        << "/tmp/try/lib/udev/rules.d/60-braxolt.rules"
        << QStringList{"\nsudo cp /tmp/try/lib/udev/rules.d/60-braxolt.rules /etc/udev/rules.d/"} << "installed (";
    // The path is single-quoted for the shell, and an apostrophe inside it becomes '\'' so the
    // quoting closes, the apostrophe is escaped and the quoting reopens.
    QTest::newRow("blanks and quotes stay one word")
        << "/home/me/it's my build/60-braxolt.rules"
        << QStringList{"\nsudo cp '/home/me/it'\\''s my build/60-braxolt.rules' /etc/udev/rules.d/"} << "installed (";
    // Inside single quotes the shell runs neither $( ) nor the semicolon, so the path stays one
    // argument.
    QTest::newRow("shell characters stay one word")
        << "/home/me/$(x);y/60-braxolt.rules"
        << QStringList{"\nsudo cp '/home/me/$(x);y/60-braxolt.rules' /etc/udev/rules.d/"} << "installed (";
    // With no rules file known, the copy command names the bare file name.
    QTest::newRow("no rules at hand") << ""
                                      << QStringList{"\nsudo cp 60-braxolt.rules /etc/udev/rules.d/" + reload}
                                      << "installed (";
}

void TestProgramFiles::fixText()
{
    QFETCH(QString, rulesFile);
    QFETCH(QStringList, says);
    QFETCH(QString, neverSays);
    // Each denied entry is a device path followed by '#' and further ids; only the part before '#'
    // is expected in the text, joined by a comma and a space.
    const QString text = DeviceAccessTip::fixText(
        {"/dev/hidraw3#vid_0416&pid_B23C&mi_02", "/dev/hidraw5#vid_0416&pid_B250&mi_02"}, rulesFile);
    QVERIFY2(text.startsWith("A supported device is connected (/dev/hidraw3, /dev/hidraw5), but this user is "
                             "not allowed to open it.\n"),
             qPrintable(text));
    for (const QString &part : says)
        QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY2(!text.contains(neverSays), qPrintable(text));
}

void TestProgramFiles::tipTakesOverTheHeadline()
{
    // The tip is given the headline label and the page as its parent, and starts hidden.
    QWidget page;
    QLabel headline("Device not connected", &page);
    DeviceAccessTip tip(&headline, &page);
    QVERIFY(tip.isHidden());
    // A denied path shows the tip and overwrites the headline's text.
    tip.setDeniedPaths({"/dev/hidraw3#vid_0416&pid_B23C&mi_02"});
    QCOMPARE(headline.text(), QString("Device access denied"));
    QVERIFY(!tip.isHidden());
    QVERIFY(tip.text().contains("/dev/hidraw3"));
    // A new list replaces the old one rather than adding to it.
    tip.setDeniedPaths({"/dev/hidraw4#vid_0416&pid_B23C&mi_02"});
    QVERIFY(tip.text().contains("/dev/hidraw4") && !tip.text().contains("/dev/hidraw3"));
    // The page sets its own texts again (a language change); the refusal stays.
    headline.setText("Appareil non connecté");
    tip.retranslate();
    QCOMPARE(headline.text(), QString("Device access denied"));
    // Clearing the list hides the tip and restores the text the page set last, not the text the
    // label held when the tip was made.
    tip.setDeniedPaths({});
    QCOMPARE(headline.text(), QString("Appareil non connecté"));
    QVERIFY(tip.isHidden());
}

QTEST_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
