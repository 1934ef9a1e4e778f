// A device's stored files found damaged when the page loads them: the
// load finishes, the damaged bytes are kept aside, the defaults go in
// their place, later changes reach the disk and the user is told.
#include "damagedFiles.h"
#include "fileSizeLimit.h"
#include "ownerPermissions.h"
#include "devicepage/deviceLoadFixture.h"
#include "platform/AtomicFileWriter.h"
#include "ui/mainwidget/devicePage/DDeviceConnections.h"
#include "ui_DDevicePage.h"
#include "widgets/DSaveOutcome.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>

#include <tinyxml.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// A store file of ours holding at least one child of that name.
bool holds(const QString &path, const char *child)
{
    TiXmlDocument document;
    if (!document.LoadFile(QFile::encodeName(path).constData()))
        return false;
    const TiXmlElement *root = document.RootElement();
    return root && root->ValueStr() == "Parameters" && root->FirstChildElement(child);
}

bool isDefaultProfile(const QString &path)
{
    return holds(path, "config");
}

} // namespace

class TestStoredFiles : public QObject, public DevicePageFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpFixture(); }
    void init() { clearProfiles(); }

    void damagedProfile_data();
    void damagedProfile();
    void damagedOnboardFile();
    void damagedFileToldAfterItsDefaults_data();
    void damagedFileToldAfterItsDefaults();
    void firstLoadOnFullDiskToldWhere_data();
    void firstLoadOnFullDiskToldWhere();
};

void TestStoredFiles::damagedProfile_data()
{
    damagedFiles::addKindRows();
}

void TestStoredFiles::damagedProfile()
{
    QFETCH(QString, kind);
    const QString path = DDeviceConnections::profileFilePathOf("VR43RGB", kSerialA);
    const QByteArray bytes = damagedFiles::make(path, kind);

    QElapsedTimer clock;
    clock.start();
    auto loaded = load("VR43RGB");
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(loaded->page.getProfileFilePath(), path);
    QVERIFY(damagedFiles::keptAside(path, kind, bytes));
    QVERIFY(isDefaultProfile(path));
    // Told through the window, which keeps it until the user closes it:
    // the file's folder (every device's profile has the same name) and
    // the copy.
    const QStringList aside = damagedFiles::asideOf(path);
    QCOMPARE(loaded->told,
             QStringList{DSaveOutcome::setAsideText(path, QFileInfo(path).dir().filePath(aside.value(0)))});
    QVERIFY2(loaded->told.value(0).contains(QFileInfo(path).path()) && loaded->told.value(0).contains(aside.value(0)),
             qPrintable(loaded->told.value(0)));

    // The page's changes are stored again.
    const std::string store = path.toStdString();
    QVERIFY(m_xml.SetProfileIndex(store, 1));
    QVERIFY(m_xml.SetConfigInfo(store, "1", "Renamed", "", ""));
    QVERIFY(readWholeFile(path).contains("name=\"Renamed\""));
}

void TestStoredFiles::damagedOnboardFile()
{
    // On-board mode reads three files that belong together: one damaged
    // file takes the other two aside with it, and all three are made anew.
    auto first = load("VR43RGB");
    QTest::mouseClick(first->page.m_form->pushButton_OnboardMode, Qt::LeftButton);
    const QString folder = QFileInfo(first->page.getProfileFilePath()).path();
    const QString config = folder + "/zandroOnboardProFile.xml";
    const QString layer = folder + "/OnboardDefaultProFile.xml";
    QVERIFY(holds(config, "macro"));
    const QByteArray layerBefore = readWholeFile(layer);
    first.reset();

    QFile::remove(layer);
    const QByteArray bytes = damagedFiles::make(layer, "truncated");
    auto again = load("VR43RGB");
    QSignalSpy toldUser(&again->page, &DDevicePage::sigTellUser);
    QTest::mouseClick(again->page.m_form->pushButton_OnboardMode, Qt::LeftButton);
    QVERIFY(damagedFiles::keptAside(layer, "truncated", bytes));
    QCOMPARE(damagedFiles::asideOf(config).size(), 1);
    QCOMPARE(damagedFiles::asideOf(folder + "/OnboardFN1ProFile.xml").size(), 1);
    QVERIFY(holds(config, "macro"));
    QCOMPARE(readWholeFile(layer), layerBefore);
    // Told in a notice that stays until seen, naming every file set aside
    // and its copy.
    QCOMPARE(toldUser.size(), 1);
    const QString fn1Layer = folder + "/OnboardFN1ProFile.xml";
    const QString text = toldUser.at(0).first().toString();
    QCOMPARE(text, DSaveOutcome::setAsideText(layer, folder + "/" + damagedFiles::asideOf(layer).value(0), true,
                                              {{config, folder + "/" + damagedFiles::asideOf(config).value(0)},
                                               {fn1Layer, folder + "/" + damagedFiles::asideOf(fn1Layer).value(0)}}));
    for (const QString &file : {layer, config, fn1Layer})
        QVERIFY2(text.contains(damagedFiles::asideOf(file).value(0)), qPrintable(text));
}

void TestStoredFiles::damagedFileToldAfterItsDefaults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("writeFails");
    for (const char *file : {"profile", "on-board"}) {
        QTest::addRow("%s, defaults written", file) << file << false;
        QTest::addRow("%s, no room for the defaults", file) << file << true;
    }
}

// The notice of a damaged file says the defaults were restored only once
// they are on disk; where they could not be written it says so instead
// (the copy is still named), and nothing else tells of that failure.
void TestStoredFiles::damagedFileToldAfterItsDefaults()
{
    QFETCH(QString, file);
    QFETCH(bool, writeFails);
    QString path = DDeviceConnections::profileFilePathOf("VR43RGB", kSerialA);
    QString folder = QFileInfo(path).path();
    if (file == "on-board") {
        auto first = load("VR43RGB");
        QTest::mouseClick(first->page.m_form->pushButton_OnboardMode, Qt::LeftButton);
        path = folder + "/OnboardDefaultProFile.xml";
        QVERIFY(QFile::remove(path));
    }
    damagedFiles::make(path, "truncated");
    // The on-board files are read at the switch into on-board mode, the
    // profile at the load.
    std::unique_ptr<Loaded> loaded;
    if (file == "on-board")
        loaded = load("VR43RGB");
    QStringList told;
    DSaveOutcome::failed(); // nothing unclaimed from before
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (writeFails)
            limit = std::make_unique<FileSizeLimit>(40);
        if (loaded) {
            QSignalSpy toldUser(&loaded->page, &DDevicePage::sigTellUser);
            QTest::mouseClick(loaded->page.m_form->pushButton_OnboardMode, Qt::LeftButton);
            for (const QList<QVariant> &signal : toldUser)
                told << signal.first().toString();
        } else {
            loaded = load("VR43RGB");
            told = loaded->told;
        }
    }
    const QString aside = folder + "/" + damagedFiles::asideOf(path).value(0);
    QCOMPARE(told.size(), 1);
    // A profile's notice gives the system's reason too.
    const QString reason = writeFails && file == "profile" ? QString::fromLocal8Bit(std::strerror(EFBIG)) : QString();
    QVERIFY2(told.first().startsWith(DSaveOutcome::setAsideText(path, aside, !writeFails, {}, reason)),
             qPrintable(told.first()));
    QVERIFY(!DSaveOutcome::failed());
}

void TestStoredFiles::firstLoadOnFullDiskToldWhere_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("error"); // a file-size limit's, a full disk's, or a read-only folder's
    // For a read-only folder: the user folder, where the device's folder
    // goes; or the one above it, with the user folder gone.
    QTest::addColumn<QString>("readOnly");
    for (const char *model : {"VR43RGB", "MQ70"}) {
        QTest::addRow("%s, file-size limit", model) << model << EFBIG << "";
        QTest::addRow("%s, full disk", model) << model << ENOSPC << "";
        QTest::addRow("%s, the user folder read-only", model) << model << EACCES << "user";
        QTest::addRow("%s, the user folder gone, the one above it read-only", model) << model << EACCES << "above";
    }
}

// A device's first load writes its profile. Where it cannot be written (a
// file-size limit stands for a full disk) or its folder cannot be made, the
// notice that stays says so once, with the file's folder (the read-only one
// that kept it from being made, not one that is not there) and the system's
// reason (the folder's, not that the file found no folder); no passing
// "could not save the change" for a change the user never made.
void TestStoredFiles::firstLoadOnFullDiskToldWhere()
{
    QFETCH(QString, model);
    QFETCH(int, error);
    QFETCH(QString, readOnly);
    const QString path = DDeviceConnections::profileFilePathOf(model, kSerialA);
    DSaveOutcome::failed(); // nothing unclaimed from before
    std::unique_ptr<Loaded> loaded;
    // The read-only folder, named as the one that refused.
    QString blocking;
    if (error == EFBIG) {
        FileSizeLimit limit(40);
        loaded = load(model);
    } else if (error == ENOSPC) {
        AtomicFileWriter::setFailAfterBytes(0);
        loaded = load(model);
        AtomicFileWriter::setFailAfterBytes(-1);
    } else {
        QString folder = userConfigDir();
        if (readOnly == "above") {
            QVERIFY(QDir(folder).removeRecursively());
            folder = QFileInfo(folder).path();
        }
        const QByteArray name = QFile::encodeName(folder);
        struct stat before{};
        QCOMPARE(::stat(name.constData(), &before), 0);
        QCOMPARE(::chmod(name.constData(), 0500), 0);
        auto writable = qScopeGuard([&] { ::chmod(name.constData(), before.st_mode & 07777); });
        OwnerPermissions asItsOwner;
        loaded = load(model);
        blocking = folder;
    }
    QVERIFY(!QFile::exists(path));
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    QCOMPARE(loaded->told, QStringList{DSaveOutcome::notSavedText(path, reason, blocking)});
    if (!blocking.isEmpty())
        QCOMPARE(loaded->told.value(0), QDir(blocking).relativeFilePath(path) + " could not be saved in " + blocking + ": " + reason);
    QVERIFY(!DSaveOutcome::failed());
}

QTEST_MAIN(TestStoredFiles)
#include "tst_storedfiles.moc"
