#include "config/fixedText.h"
#include "config/xmlFileCache.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "testFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <tinyxml.h>

#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <thread>

using Edits = std::function<void(xmlInterface &, const std::string &)>;
Q_DECLARE_METATYPE(Edits)

namespace {

// A new keyboard profile as a first start makes it: the file, a config,
// lights, custom layouts with their keys.
void keyboardProfile(xmlInterface &xml, const std::string &path)
{
    xml.CreateXmlFile(path);
    xml.AddConfigNode(path, "1", "Profile1", "", "", 0);
    for (int zone = 0; zone < 3; ++zone) {
        colorInfoData light;
        light.ledKeyboardOrSide = zone;
        light.ledType = 2;
        light.ledModeR = 255;
        xml.AddLightItem(path, "1", light);
    }
    xml.AddCustomLed(path, "1", "0", "Alphabets", "Using", 0);
    for (int key = 0; key < 12; ++key) {
        customLightItemInfo item;
        fixedTextCopy(item.keyCode, QByteArray::number(4 + key).constData());
        fixedTextCopy(item.codeName, "A & <B>");
        item.indexX = key / 6;
        item.indexY = key % 6;
        item.colorG = 17 * key;
        xml.AddCustomLightItems(path, "1", "0", item);
    }
    xml.AddCustomLed(path, "1", "1", "Custom \"2\"", "UnUsing", -1);
}

// A new mouse profile: DPI levels, the active one and the report rate.
void mouseProfile(xmlInterface &xml, const std::string &path)
{
    xml.CreateXmlFile(path);
    xml.AddConfigNode(path, "1", "Profile1", "", "", 1);
    for (int level = 1; level <= 6; ++level) {
        dpiConfigInfo dpi;
        dpi.selectStatus = 1;
        dpi.index = level;
        dpi.dpiX = dpi.dpiY = 700 * level;
        dpi.dpiColorB = 40 * level;
        xml.AddDpiItem(path, "1", dpi);
    }
    xml.SetDpiUsingIndex(path, "1", 3);
    xml.SetFunctionFeature(path, "1", 0, 2);
}

// More edits of a file made before.
void laterEdits(xmlInterface &xml, const std::string &path)
{
    xml.SetDpiUsingIndex(path, "1", 5);
    xml.SetProfileIndex(path, 4);
    xml.AddConfigNode(path, "2", "Profile2", "app", "", 1);
}

} // namespace

class TestSaveBatch : public QObject
{
    Q_OBJECT
private slots:
    void sameBytesAsEditByEdit_data();
    void sameBytesAsEditByEdit();
    void halfBuiltFileStaysUnseen();
    void batchWithoutEditsLeavesTheFile();
    void batchEditsLeaveTheKeptDocument();

private:
    QTemporaryDir m_dir;
    xmlInterface m_xml;
};

void TestSaveBatch::sameBytesAsEditByEdit_data()
{
    QTest::addColumn<Edits>("edits");
    QTest::newRow("keyboard profile") << Edits(keyboardProfile);
    QTest::newRow("mouse profile") << Edits(mouseProfile);
    QTest::newRow("file there before") << Edits(laterEdits);
}

// A file written once at the end of a batch is the file that saving after
// every edit leaves, byte for byte.
void TestSaveBatch::sameBytesAsEditByEdit()
{
    QFETCH(Edits, edits);
    const QString tag = QTest::currentDataTag();
    const std::string oneByOne = (m_dir.path() + "/" + tag + "-each.xml").toStdString();
    const std::string batched = (m_dir.path() + "/" + tag + "-batch.xml").toStdString();
    if (tag == "file there before") {
        mouseProfile(m_xml, oneByOne);
        mouseProfile(m_xml, batched);
    }
    const QByteArray before = readWholeFile(QString::fromStdString(batched));
    edits(m_xml, oneByOne);
    {
        xmlSaveBatch batch(batched);
        {
            // Nested: the outer batch writes.
            xmlSaveBatch inner(batched);
            edits(m_xml, batched);
        }
        QCOMPARE(readWholeFile(QString::fromStdString(batched)), before);
    }
    const QByteArray expected = readWholeFile(QString::fromStdString(oneByOne));
    QVERIFY(expected.size() > 300);
    QCOMPARE(readWholeFile(QString::fromStdString(batched)), expected);
}

// While the batch is open, the file is not on disk, the batch's own thread
// reads its edits back, and another thread's read waits for the whole file.
void TestSaveBatch::halfBuiltFileStaysUnseen()
{
    const std::string path = (m_dir.path() + "/unseen.xml").toStdString();
    std::atomic<int> seenByOther{-1};
    std::thread other;
    {
        xmlSaveBatch batch(path);
        mouseProfile(m_xml, path);
        m_xml.SetProfileIndex(path, 2);
        QCOMPARE(m_xml.GetProfileIndex(path), 2);
        std::list<dpiConfigInfo> levels;
        m_xml.GetDpiItems(path, "1", &levels);
        QCOMPARE(int(levels.size()), 6);
        QVERIFY(!QFileInfo::exists(QString::fromStdString(path)));

        other = std::thread([&] {
            xmlInterface reader;
            seenByOther = reader.GetProfileIndex(path);
        });
        QTest::qWait(200);
        QCOMPARE(seenByOther.load(), -1);
        m_xml.SetProfileIndex(path, 3);
    }
    other.join();
    QCOMPARE(seenByOther.load(), 3);
    QVERIFY(readWholeFile(QString::fromStdString(path)).contains("<Parameters profileIndex=\"3\">"));
}

// A batch in which nothing changed writes nothing: the file stays the one
// that was there (same inode, as a save replaces the file).
void TestSaveBatch::batchWithoutEditsLeavesTheFile()
{
    const std::string path = (m_dir.path() + "/untouched.xml").toStdString();
    mouseProfile(m_xml, path);
    const QString file = QString::fromStdString(path);
    const QByteArray before = readWholeFile(file);
    struct stat was = {};
    QCOMPARE(::stat(path.c_str(), &was), 0);
    {
        xmlSaveBatch batch(path);
        QCOMPARE(m_xml.GetProfileIndex(path), 1);
        m_xml.DeleteNode(path, "7"); // no such profile: nothing changes
    }
    struct stat now = {};
    QCOMPARE(::stat(path.c_str(), &now), 0);
    QCOMPARE(now.st_ino, was.st_ino);
    QCOMPARE(readWholeFile(file), before);

    const std::string missing = (m_dir.path() + "/missing.xml").toStdString();
    { xmlSaveBatch batch(missing); }
    QVERIFY(!QFileInfo::exists(QString::fromStdString(missing)));
}

// A batch edits a document of its own: until the batch saves, the document
// the store keeps for the file stays what the disk holds, also when the
// batch's first call was a read of that very document.
void TestSaveBatch::batchEditsLeaveTheKeptDocument()
{
    const std::string path = (m_dir.path() + "/kept.xml").toStdString();
    const QString file = QString::fromStdString(path);
    mouseProfile(m_xml, path);
    const auto keptIndex = [&] {
        const auto document = xmlFileCache::load(file);
        return document && document->RootElement() ? QByteArray(document->RootElement()->Attribute("profileIndex"))
                                                    : QByteArray("<none>");
    };
    QCOMPARE(keptIndex(), QByteArray("1"));
    {
        xmlSaveBatch batch(path);
        QCOMPARE(m_xml.GetProfileIndex(path), 1);
        m_xml.SetProfileIndex(path, 6);
        QCOMPARE(m_xml.GetProfileIndex(path), 6);
        QCOMPARE(keptIndex(), QByteArray("1"));
    }
    QCOMPARE(keptIndex(), QByteArray("6"));
    QVERIFY(readWholeFile(file).contains("<Parameters profileIndex=\"6\">"));
}

QTEST_GUILESS_MAIN(TestSaveBatch)
#include "tst_savebatch.moc"
