// The settings file format: what Qt's INI format reads of it and what it
// reads of Qt's, and a save that cannot land.
#include "config/iniSettingsFormat.h"
#include "testFile.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

Q_DECLARE_METATYPE(QVariant)

namespace {

QStringList asTexts(const QVariant &v)
{
    return v.userType() == QMetaType::QStringList ? v.toStringList() : QStringList{v.toString()};
}

} // namespace

class TestIniSettings : public QObject
{
    Q_OBJECT
private slots:
    void bothWaysWithQt_data();
    void bothWaysWithQt();
    void failedSaveKeepsOldFile();
};

void TestIniSettings::bothWaysWithQt_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("switch") << "CloseToTray/isCloseToTray" << QVariant(true);
    QTest::newRow("number") << "Theme/selectThemeIndex" << QVariant(3);
    QTest::newRow("negative") << "Language/selectLanguageIndex" << QVariant(-1);
    QTest::newRow("version") << "oldVersion/VersionInfo" << QVariant("V_1.00.00");
    QTest::newRow("comma, semicolon, equals") << "A/b" << QVariant("a, b;c=d");
    QTest::newRow("blanks at the ends") << "A/b" << QVariant(" lead and trail ");
    QTest::newRow("quote and backslash") << "A/b" << QVariant("say \"C:\\x\"");
    QTest::newRow("not ASCII") << "A/b" << QVariant(QString::fromUtf8("Ünïcødé 中文 😀"));
    QTest::newRow("control then hex digit") << "A/b" << QVariant(QString("\x01" "Af\t1"));
    QTest::newRow("starts with @") << "A/b" << QVariant("@ByteArray(x)");
    QTest::newRow("list") << "A/b" << QVariant(QStringList{"one", "two three", "4,5"});
    QTest::newRow("list of one") << "A/b" << QVariant(QStringList{"one"});
    QTest::newRow("key with odd characters") << "Group name/k%ey é" << QVariant("v");
    QTest::newRow("no group") << "plain" << QVariant("v");
}

void TestIniSettings::bothWaysWithQt()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    for (bool utf8Codec : {false, true}) {
        const QString ours = dir.filePath(utf8Codec ? "ours-utf8.ini" : "ours.ini");
        const QString qts = dir.filePath(utf8Codec ? "qt-utf8.ini" : "qt.ini");
        {
            QSettings s(ours, iniSettingsFormat::format());
            s.setValue(key, value);
            s.setValue("Other/key", 1);
        }
        {
            QSettings s(qts, QSettings::IniFormat);
            if (utf8Codec)
                s.setIniCodec(QTextCodec::codecForName("UTF-8"));
            s.setValue(key, value);
            s.setValue("Other/key", 1);
        }
        QSettings qtReadsOurs(ours, QSettings::IniFormat);
        if (utf8Codec)
            qtReadsOurs.setIniCodec(QTextCodec::codecForName("UTF-8"));
        QCOMPARE(asTexts(qtReadsOurs.value(key)), asTexts(value));
        QCOMPARE(qtReadsOurs.value("Other/key").toInt(), 1);
        QSettings oursReadsQt(qts, iniSettingsFormat::format());
        QCOMPARE(asTexts(oursReadsQt.value(key)), asTexts(value));
        QCOMPARE(oursReadsQt.allKeys().size(), 2);
    }
}

void TestIniSettings::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    {
        QSettings s(path, iniSettingsFormat::format());
        s.setValue("Theme/selectThemeIndex", 2);
    }
    const QByteArray before = readWholeFile(path);
    QVERIFY(!before.isEmpty());

    // A file-size limit stands for a full disk; Qt's own INI writer
    // replaced the file with as much as fitted and reported no error.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = rlim_t(before.size());
    ::setrlimit(RLIMIT_FSIZE, &limit);
    QSettings::Status status = QSettings::NoError;
    {
        QSettings s(path, iniSettingsFormat::format());
        s.setValue("Language/selectLanguageIndex", 3);
        s.setValue("Long/text", QString(4000, 'x'));
        s.sync();
        status = s.status();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(status, QSettings::AccessError);
    QCOMPARE(readWholeFile(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
}

QTEST_GUILESS_MAIN(TestIniSettings)
#include "tst_inisettings.moc"
