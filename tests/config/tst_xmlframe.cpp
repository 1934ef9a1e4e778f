/*
 * Tests an XML store of profiles, macros and keys, plus the file cache, saver and attribute parser
 * it relies on. Each test builds files in an xmlTestFiles folder, calls xmlInterface methods
 * through the shared m_xml, and checks the result either as raw bytes or through macroFileSummary,
 * which reads with TinyXML directly. Data-driven tests pair a _data function with rows. init and
 * cleanup set AtomicFileWriter's injected write failure back to -1, so a failure set by one row
 * cannot reach later saves. The later tests cover interrupted saves, same-size external edits,
 * reader and writer threads, integer parsing, UTF-8 repair, and whether the saver prints what
 * TinyXML saves.
 */
#include "config/fixedText.h"
#include "config/xmlAttributeValue.h"
#include "config/xmlFileCache.h"
#include "config/xmlFileSaver.h"
#include "config/xmlInterface.h"
#include "platform/AtomicFileWriter.h"
#include "testFile.h"
#include "xmlTestFiles.h"

#include <QRegularExpression>
#include <QTextCodec>
#include <QtTest>

#include <tinyxml.h>

#include <atomic>
#include <climits>
#include <thread>

namespace {

// The macro file as "index:name[mark-explain ...]" per node, read with
// TinyXML directly so that the check does not depend on the store.
QString macroFileSummary(const QString &path)
{
    TiXmlDocument doc;
    // A missing, malformed or rootless file gives a marker string, so the comparison fails with
    // readable output instead of dereferencing null.
    if (!doc.LoadFile(QFile::encodeName(path).constData()) || !doc.RootElement())
        return QStringLiteral("<unreadable>");
    QStringList nodes;
    // Walks each child of the root, and each event of that child, in file order, so a reordered
    // event changes the summary. For pressesMacro the result is "1:m[a-down a-up ab-down ab-up
    // z-down]".
    for (const TiXmlElement *n = doc.RootElement()->FirstChildElement(); n; n = n->NextSiblingElement()) {
        QStringList events;
        for (const TiXmlElement *e = n->FirstChildElement(); e; e = e->NextSiblingElement())
            events << QString::fromUtf8(e->Attribute("mark")) + '-' + QString::fromUtf8(e->Attribute("operateExplain"));
        nodes << QStringLiteral("%1:%2[%3]").arg(QString::fromUtf8(n->Attribute("index")),
                                                 QString::fromUtf8(n->Attribute("name")), events.join(' '));
    }
    return nodes.join(QStringLiteral("; "));
}

// Flattens the (index, name) pairs into "index|name" strings, so a failed QCOMPARE shows readable
// lists; {"1","a"} becomes "1|a".
QStringList pairs(const xmlInterface::NodeList &list)
{
    QStringList out;
    for (const auto &p : list)
        out << QString::fromStdString(p.first) + '|' + QString::fromStdString(p.second);
    return out;
}

QByteArray macroFile(const QByteArray &nodes)
{
    // Wraps the node text in the declaration and a Parameters root whose profileIndex is 1; empty
    // node text gives a root with no children.
    return xmlDeclaration() + "<Parameters profileIndex=\"1\">\n" + nodes + "</Parameters>\n";
}

// Two macros, the first one named like the second one's index.
QByteArray twoMacrosNamedLikeIndex()
{
    // Macro 1 is named "2", so a lookup that matched names as well as indexes would reach macro 1
    // when asked for "2". nodesAreFoundByIndexOnly uses this to tell the two apart.
    return macroFile("    <macro index=\"1\" name=\"2\">\n"
                     "        <item mark=\"m1\" delay=\"5\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n"
                     "    </macro>\n"
                     "    <macro index=\"2\" name=\"x\">\n"
                     "        <item mark=\"m2\" delay=\"6\" type=\"key\" keyCode=\"5\" codeName=\"B\" operateExplain=\"down\" />\n"
                     "    </macro>\n");
}

// One macro with two presses: a (down, up) and b (down, up), plus an
// event whose codeName equals the mark of a.
QByteArray pressesMacro()
{
    // The marks are chosen to catch loose matching: "ab" contains both "a" and "b", and the mouse
    // event's codeName "a" equals the first press's mark. Only the mouse event has no up event.
    return macroFile("    <macro index=\"1\" name=\"m\">\n"
                     "        <item mark=\"a\" delay=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n"
                     "        <item mark=\"a\" delay=\"2\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\" />\n"
                     "        <item mark=\"ab\" delay=\"3\" type=\"key\" keyCode=\"5\" codeName=\"B\" operateExplain=\"down\" />\n"
                     "        <item mark=\"ab\" delay=\"4\" type=\"key\" keyCode=\"5\" codeName=\"B\" operateExplain=\"up\" />\n"
                     "        <item mark=\"z\" delay=\"5\" type=\"mouse\" keyCode=\"513\" codeName=\"a\" operateExplain=\"down\" />\n"
                     "    </macro>\n");
}

} // namespace

// One xmlInterface serves every test function; the threaded tests create their own so that each
// thread uses a separate instance.
class TestXmlFrame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createWritesDeclarationAndEmptyRoot();
    void profileIndex_data();
    void profileIndex();
    void selectAllNodes_data();
    void selectAllNodes();
    void selectAllNodesKeepsOutputWhenFileMissing();
    void nodesAreFoundByIndexOnly_data();
    void nodesAreFoundByIndexOnly();
    void macroEventsRoundTrip();
    void deleteItem_data();
    void deleteItem();
    void updateItem_data();
    void updateItem();
    void moveItem_data();
    void moveItem();
    void insertItem_data();
    void insertItem();

    void interruptedSaveKeepsOldFile_data();
    void interruptedSaveKeepsOldFile();
    void saveIntoMissingFolderIsReported();
    void writersCreateNoFile();
    void attributesWithoutBlankParse();
    void truncatedCharacterAtTheEnd_data();
    void truncatedCharacterAtTheEnd();
    void externalChangeOfSameSizeIsSeen();
    void readerThreadNeverSeesHalfAFile();
    void concurrentWritersLoseNoUpdate();

    void toInt_data();
    void toInt();
    void textIsWrittenAsUtf8_data();
    void textIsWrittenAsUtf8();
    void printIsWhatTinyXmlSaves();

private:
    xmlInterface m_xml;
};

// -1 turns the injected failure off before each test, so saves start out working.
void TestXmlFrame::init()
{
    AtomicFileWriter::setFailAfterBytes(-1);
}

// Repeats the reset after each test, so a row that stops at a failed check cannot leave a failure
// set for the next test.
void TestXmlFrame::cleanup()
{
    AtomicFileWriter::setFailAfterBytes(-1);
}

void TestXmlFrame::createWritesDeclarationAndEmptyRoot()
{
    xmlTestFiles files;
    const QByteArray expected = xmlDeclaration() + "<Parameters profileIndex=\"1\" />\n";

    // A path that does not exist yet gets the declaration and a self-closing empty root.
    m_xml.CreateXmlFile(files.stdPath("new.xml"));
    QCOMPARE(files.read("new.xml"), expected);

    const std::string old = files.write("old.xml", twoMacrosNamedLikeIndex());
    // An existing file with macros is overwritten with the same empty document rather than kept.
    m_xml.CreateXmlFile(old);
    QCOMPARE(files.read("old.xml"), expected);
    // Only the two target files exist, so the saves left no temporary or side files in the folder.
    QCOMPARE(files.entries(), QStringList({"new.xml", "old.xml"}));
}

void TestXmlFrame::profileIndex_data()
{
    // before is what GetProfileIndex reads first; after is what it reads once SetProfileIndex has
    // set 7.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // A missing or malformed file reads as 1, and setting 7 has no effect, so the value stays 1.
    QTest::newRow("missing file") << QByteArray() << 1 << 1;
    QTest::newRow("malformed file") << QByteArray("<Parameters profileIndex=\"4\">") << 1 << 1;
    QTest::newRow("no attribute") << macroFile("") .replace(" profileIndex=\"1\"", "") << 1 << 7;
    QTest::newRow("set value") << macroFile("") << 1 << 7;
    // A value of "x" reads as 0, matching toInt's "not a number" row, and setting 7 still replaces
    // it.
    QTest::newRow("non-numeric") << macroFile("").replace("\"1\"", "\"x\"") << 0 << 7;
}

void TestXmlFrame::profileIndex()
{
    QFETCH(QByteArray, content);
    QFETCH(int, before);
    QFETCH(int, after);
    xmlTestFiles files;
    // Empty content means the file is never written, which gives the missing-file row.
    const std::string path = content.isEmpty() ? files.stdPath("p.xml") : files.write("p.xml", content);
    QCOMPARE(m_xml.GetProfileIndex(path), before);
    m_xml.SetProfileIndex(path, 7);
    QCOMPARE(m_xml.GetProfileIndex(path), after);
}

void TestXmlFrame::selectAllNodes_data()
{
    QTest::addColumn<QByteArray>("nodes");
    QTest::addColumn<QStringList>("expected");
    // Nodes are sorted as numbers rather than text, so "10" comes after "2".
    QTest::newRow("numeric order") << QByteArray("<macro index=\"1\" name=\"a\" /><macro index=\"10\" name=\"b\" />"
                                                 "<macro index=\"2\" name=\"c\" />")
                                   << QStringList({"1|a", "2|c", "10|b"});
    // Profile elements are listed in the same order, and the macro inside P1 does not show up as a
    // separate entry.
    QTest::newRow("profiles in numeric order")
        << QByteArray("<config index=\"1\" name=\"P1\"><macro /></config><config index=\"10\" name=\"P10\" />"
                      "<config index=\"2\" name=\"P2\" />")
        << QStringList({"1|P1", "2|P2", "10|P10"});
    // Of two nodes with index 3, only the first in file order ("x") is kept.
    QTest::newRow("first of a duplicate index wins")
        << QByteArray("<macro index=\"3\" name=\"x\" /><macro index=\"3\" name=\"y\" /><macro index=\"1\" name=\"z\" />")
        << QStringList({"1|z", "3|x"});
    // A missing attribute reads as an empty string, and the empty index sorts before "4".
    QTest::newRow("absent attributes read empty")
        << QByteArray("<macro index=\"4\" /><macro name=\"n\" />") << QStringList({"|n", "4|"});
    // A 70-byte name comes back as its first 63 bytes.
    QTest::newRow("long texts cut to 63 bytes")
        << QByteArray("<macro index=\"1\" name=\"" + QByteArray(70, 'n') + "\" />")
        << QStringList({"1|" + QString(63, 'n')});
    // An empty root clears the output list instead of leaving the stale entry in it.
    QTest::newRow("empty root empties the list") << QByteArray() << QStringList();
}

void TestXmlFrame::selectAllNodes()
{
    QFETCH(QByteArray, nodes);
    QFETCH(QStringList, expected);
    xmlTestFiles files;
    const std::string path = files.write("m.xml", macroFile(nodes));
    // Starts with a stale entry, so the test can tell whether the output is replaced or appended
    // to.
    xmlInterface::NodeList out{{"stale", "entry"}};
    // QtTest fails the test if this debug line is never logged, so the call's log output is
    // checked as well.
    QTest::ignoreMessage(QtDebugMsg, "---------------- [SelectAllNodes] ----------------");
    m_xml.SelectAllNodes(path, &out);
    QCOMPARE(pairs(out), expected);
    // The overload that returns the list must give the same result as the one that fills an
    // out-parameter.
    QCOMPARE(pairs(m_xml.SelectAllNodes(path)), expected);
}

void TestXmlFrame::selectAllNodesKeepsOutputWhenFileMissing()
{
    xmlTestFiles files;
    xmlInterface::NodeList out{{"stale", "entry"}};
    // A file that does not exist leaves the output untouched, which differs from an empty root,
    // where the output is cleared.
    m_xml.SelectAllNodes(files.stdPath("none.xml"), &out);
    QCOMPARE(pairs(out), QStringList({"stale|entry"}));
}

void TestXmlFrame::nodesAreFoundByIndexOnly_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expected");
    // Operations that only read, or that miss, must leave both macros exactly as written.
    const QString untouched = QStringLiteral("1:2[m1-down]; 2:x[m2-down]");
    QTest::newRow("DeleteNode") << "DeleteNode" << "1:2[m1-down]";
    QTest::newRow("RenameNode") << "RenameNode" << "1:2[m1-down]; 2:renamed[m2-down]";
    QTest::newRow("AddItems") << "AddItems" << "1:2[m1-down]; 2:x[m2-down n-up]";
    QTest::newRow("DeleteItem") << "DeleteItem" << untouched;
    QTest::newRow("SelectAll") << "SelectAll" << untouched;
    QTest::newRow("FindNode") << "FindNode" << untouched;
    QTest::newRow("GetNodeIndexAndName") << "GetNodeIndexAndName" << untouched;
    // The operations are given "x", which is a name but no index, so nothing may change.
    QTest::newRow("key equal to a name only") << "RenameByName" << untouched;
}

void TestXmlFrame::nodesAreFoundByIndexOnly()
{
    QFETCH(QString, operation);
    QFETCH(QString, expected);
    xmlTestFiles files;
    const std::string path = files.write("m.xml", twoMacrosNamedLikeIndex());

    if (operation == "DeleteNode") {
        // Index "2" with name "x" removes the second macro and leaves macro 1, whose name is "2".
        m_xml.DeleteNode(path, "2", "x");
    } else if (operation == "RenameNode") {
        m_xml.RenameNode(path, "2", "x", "renamed");
    } else if (operation == "AddItems") {
        m_xml.AddItems(path, {macroEvent("n", "up")}, "2");
    } else if (operation == "DeleteItem") {
        // The first macro's event carries m1; asking macro 2 must not reach it.
        QTest::ignoreMessage(QtDebugMsg, "-------------- *** Not find [DeleteItem Node] *** --------------");
        m_xml.DeleteItem(path, "2", "m1");
    } else if (operation == "SelectAll") {
        std::list<macroItemInfo> out;
        QTest::ignoreMessage(QtDebugMsg, "---------------- [SelectAll] ---------------- macroName:x");
        m_xml.SelectAll(path, "2", "x", &out);
        QCOMPARE(out.size(), std::size_t(1));
        QCOMPARE(QByteArray(out.front().mark), QByteArray("m2"));
    } else if (operation == "FindNode") {
        const auto node = m_xml.FindNode(path, "2");
        QVERIFY(node);
        QCOMPARE(QByteArray(node->Attribute("name")), QByteArray("x"));
        // A lookup by name alone finds nothing.
        QVERIFY(!m_xml.FindNode(path, "x"));
    } else if (operation == "GetNodeIndexAndName") {
        macroNameInfo info;
        m_xml.GetNodeIndexAndName(path, "2", &info);
        QCOMPARE(info.index, 2);
        QCOMPARE(QByteArray(info.name), QByteArray("x"));
        macroNameInfo byName;
        // The -5 sentinel shows that a lookup that misses leaves the output struct as it was.
        byName.index = -5;
        m_xml.GetNodeIndexAndName(path, "x", &byName);
        QCOMPARE(byName.index, -5);
    } else if (operation == "RenameByName") {
        // The overloads without a name argument, given a name as the key, must not touch either
        // macro.
        m_xml.RenameNode(path, "x", "renamed");
        m_xml.DeleteNode(path, "x");
    }
    QCOMPARE(macroFileSummary(files.path("m.xml")), expected);
}

void TestXmlFrame::macroEventsRoundTrip()
{
    xmlTestFiles files;
    const std::string path = files.stdPath("macro.xml");
    m_xml.CreateXmlFile(path);
    // The name contains XML special characters, a double quote and a non-ASCII character, to test
    // escaping on write and decoding on read.
    m_xml.AddMacroNode(path, "1", "Fire & <ice> \"q\" 火");
    const std::list<macroItemInfo> events = {
        macroEvent("0123456789abcdef", "down", "0", "4", "A"),
        macroEvent("0123456789abcdef", "up", "35", "4", "A"),
        macroEvent("fedcba9876543210", "down", "12", "513", "Left <button> & 'co'", "mouse"),
    };
    m_xml.AddItems(path, events, "1");

    // The exact bytes expected: the name's value uses single quotes because it contains a double
    // quote, the special characters become entities, the non-ASCII character stays raw UTF-8, and
    // the apostrophes in codeName become &apos;.
    QCOMPARE(files.read("macro.xml"),
             xmlDeclaration()
                 + "<Parameters profileIndex=\"1\">\n"
                   "    <macro index=\"1\" name='Fire &amp; &lt;ice&gt; &quot;q&quot; \xe7\x81\xab'>\n"
                   "        <item mark=\"0123456789abcdef\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n"
                   "        <item mark=\"0123456789abcdef\" delay=\"35\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\" />\n"
                   "        <item mark=\"fedcba9876543210\" delay=\"12\" type=\"mouse\" keyCode=\"513\" codeName=\"Left &lt;button&gt; &amp; &apos;co&apos;\" operateExplain=\"down\" />\n"
                   "    </macro>\n"
                   "</Parameters>\n");

    std::list<macroItemInfo> out;
    // The name passed here is not the stored name, yet all events come back, so the lookup relies
    // on the index.
    m_xml.SelectAll(path, "1", "Fire", &out);
    QCOMPARE(out.size(), events.size());
    QVERIFY(std::equal(out.begin(), out.end(), events.begin(), sameEvent));
    QCOMPARE(pairs(m_xml.SelectAllNodes(path)), QStringList({QStringLiteral("1|Fire & <ice> \"q\" 火")}));
}

void TestXmlFrame::deleteItem_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<bool>("notFound");
    // The mark must match exactly: "a" removes both events of press a and leaves the "ab" events.
    QTest::newRow("both events of a press") << QByteArray("a") << "1:m[ab-down ab-up z-down]" << false;
    // "b" occurs only inside "ab", so nothing is found and the file is unchanged.
    QTest::newRow("a mark inside a longer one") << QByteArray("b") << "1:m[a-down a-up ab-down ab-up z-down]" << true;
    QTest::newRow("empty mark") << QByteArray("") << "1:m[a-down a-up ab-down ab-up z-down]" << true;
    // "A" is the codeName of press a, but codeName is not searched, so nothing is found.
    QTest::newRow("text of another attribute") << QByteArray("A") << "1:m[a-down a-up ab-down ab-up z-down]" << true;
}

void TestXmlFrame::deleteItem()
{
    QFETCH(QByteArray, mark);
    QFETCH(QString, remaining);
    QFETCH(bool, notFound);
    xmlTestFiles files;
    const std::string path = files.write("m.xml", pressesMacro());
    // The log line tells a miss from a hit and includes the mark that was deleted.
    if (notFound)
        QTest::ignoreMessage(QtDebugMsg, "-------------- *** Not find [DeleteItem Node] *** --------------");
    else
        QTest::ignoreMessage(QtDebugMsg, "--------------DeleteItem delCondition;" + mark);
    m_xml.DeleteItem(path, "1", "m", mark.constData());
    QCOMPARE(macroFileSummary(files.path("m.xml")), remaining);
}

void TestXmlFrame::updateItem_data()
{
    QTest::addColumn<QByteArray>("mark");
    // second picks the press's down event (0) or its up event (1).
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("changed"); // position of the changed event, -1 none
    QTest::newRow("down event") << QByteArray("a") << 0 << 0;
    QTest::newRow("up event") << QByteArray("a") << 1 << 1;
    // Mark z has no up event, so asking for it changes nothing.
    QTest::newRow("no second event") << QByteArray("z") << 1 << -1;
    QTest::newRow("empty mark") << QByteArray() << 0 << -1;
    QTest::newRow("prefix of a mark") << QByteArray("b") << 0 << -1;
}

void TestXmlFrame::updateItem()
{
    QFETCH(QByteArray, mark);
    QFETCH(int, second);
    QFETCH(int, changed);
    xmlTestFiles files;
    const std::string path = files.write("m.xml", pressesMacro());
    const QByteArray before = files.read("m.xml");
    if (changed < 0)
        QTest::ignoreMessage(QtDebugMsg, "-------------- *** Not find [UpDateItem Node] *** --------------");
    else
        QTest::ignoreMessage(QtDebugMsg, "--------------UpDateItem UpDateCondition;" + mark + " => ignored");

    // The replacement's mark and operateExplain are not written: the expected line keeps mark "a"
    // and its own down or up, and takes only the delay, keyCode and codeName of the replacement.
    m_xml.UpDateItem(path, "1", "m", mark.constData(), second, macroEvent("new", "ignored", "99", "30", "1 &"));

    // On a miss the file has to stay byte-identical to what was written.
    if (changed < 0) {
        QCOMPARE(files.read("m.xml"), before);
        return;
    }
    QList<QByteArray> lines = before.split('\n');
    const QByteArray explain = changed == 0 ? "down" : "up";
    lines[3 + changed] = "        <item mark=\"a\" delay=\"99\" type=\"key\" keyCode=\"30\" codeName=\"1 &amp;\" "
                         "operateExplain=\"" + explain + "\" />";
    QCOMPARE(files.read("m.xml"), lines.join('\n'));
}

void TestXmlFrame::moveItem_data()
{
    QTest::addColumn<QByteArray>("mark");
    // up 1 moves the event one place toward the start, and 0 one place toward the end. second
    // picks the press's down (0) or up (1) event.
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("order");
    const QString unchanged = QStringLiteral("1:m[a-down a-up ab-down ab-up z-down]");
    // a's down event moves down one place and swaps with a-up.
    QTest::newRow("first down") << QByteArray("a") << 0 << 0 << "1:m[a-up a-down ab-down ab-up z-down]";
    // The first event cannot move up, and the last event cannot move down in the next row, so both
    // leave the order as it was.
    QTest::newRow("first up") << QByteArray("a") << 1 << 0 << unchanged;
    QTest::newRow("last down") << QByteArray("z") << 0 << 0 << unchanged;
    QTest::newRow("up event moves up") << QByteArray("ab") << 1 << 1 << "1:m[a-down a-up ab-up ab-down z-down]";
    // ab's down event moves up past a-up, which splits the two presses.
    QTest::newRow("down event moves up") << QByteArray("ab") << 1 << 0 << "1:m[a-down ab-down a-up ab-up z-down]";
    // Only 0 and 1 move anything; 2 leaves the order unchanged.
    QTest::newRow("other direction value") << QByteArray("a") << 2 << 0 << unchanged;
    QTest::newRow("missing second event") << QByteArray("z") << 1 << 1 << unchanged;
    QTest::newRow("empty mark") << QByteArray("") << 0 << 0 << unchanged;
}

void TestXmlFrame::moveItem()
{
    QFETCH(QByteArray, mark);
    QFETCH(int, up);
    QFETCH(int, second);
    QFETCH(QString, order);
    xmlTestFiles files;
    const std::string path = files.write("m.xml", pressesMacro());
    m_xml.MoveItem(path, "1", mark.constData(), up, second);
    QCOMPARE(macroFileSummary(files.path("m.xml")), order);
}

void TestXmlFrame::insertItem_data()
{
    QTest::addColumn<QByteArray>("mark");
    // 0 inserts before the first event with the mark, and 1 inserts right after it, which is
    // between ab-down and ab-up rather than after the whole press.
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("order");
    QTest::newRow("before") << QByteArray("ab") << 0 << "1:m[a-down a-up n-new ab-down ab-up z-down]";
    QTest::newRow("after") << QByteArray("ab") << 1 << "1:m[a-down a-up ab-down n-new ab-up z-down]";
    QTest::newRow("no such mark") << QByteArray("q") << 1 << "1:m[a-down a-up ab-down ab-up z-down]";
}

void TestXmlFrame::insertItem()
{
    QFETCH(QByteArray, mark);
    QFETCH(int, after);
    QFETCH(QString, order);
    xmlTestFiles files;
    const std::string path = files.write("m.xml", pressesMacro());
    m_xml.InsertToSpecifyPositionItem(path, "1", mark.constData(), macroEvent("n", "new"), after);
    QCOMPARE(macroFileSummary(files.path("m.xml")), order);
}

void TestXmlFrame::interruptedSaveKeepsOldFile_data()
{
    // The number of bytes after which the simulated write fails. Negative values count back from
    // the size of the full result, so -2 with a 600-byte file fails after 598 bytes.
    QTest::addColumn<qint64>("failAfter");
    QTest::newRow("nothing written") << qint64(0);
    QTest::newRow("one byte") << qint64(1);
    QTest::newRow("inside the declaration") << qint64(17);
    QTest::newRow("inside an attribute") << qint64(121);
    QTest::newRow("near the middle") << qint64(300);
    QTest::newRow("last byte missing") << qint64(-2);
}

void TestXmlFrame::interruptedSaveKeepsOldFile()
{
    QFETCH(qint64, failAfter);
    xmlTestFiles files;
    const std::string path = files.write("m.xml", pressesMacro());
    const QByteArray before = files.read("m.xml");
    const std::list<macroItemInfo> added = {macroEvent("new", "down"), macroEvent("new", "up")};
    // The same change is made to a copy only to learn the size of the completed file. The copy is
    // then removed, so the folder check that follows sees only m.xml.
    const std::string twin = files.write("twin.xml", before);
    m_xml.AddItems(twin, added, "1");
    const qint64 fullSize = files.read("twin.xml").size();
    QFile::remove(files.path("twin.xml"));
    AtomicFileWriter::setFailAfterBytes(failAfter >= 0 ? failAfter : fullSize + failAfter);

    // The store warns with the file's name and the word "write"; QtTest fails the test if that
    // warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XML save failed .*m\\.xml.*write"));
    QVERIFY(!m_xml.AddItems(path, added, "1"));

    // Nothing of the partial write reaches the file, and no leftover file remains beside it.
    QCOMPARE(files.read("m.xml"), before);
    QCOMPARE(files.entries(), QStringList({"m.xml"}));
    std::list<macroItemInfo> events;
    // A read after the failure still sees the five original events, not the two that were added.
    m_xml.SelectAll(path, "1", "m", &events);
    QCOMPARE(events.size(), std::size_t(5));

    // Once the failure is off, the same change saves and the new events follow the old ones.
    AtomicFileWriter::setFailAfterBytes(-1);
    QVERIFY(m_xml.AddItems(path, added, "1"));
    QCOMPARE(macroFileSummary(files.path("m.xml")),
             QStringLiteral("1:m[a-down a-up ab-down ab-up z-down new-down new-up]"));
}

void TestXmlFrame::saveIntoMissingFolderIsReported()
{
    xmlTestFiles files;
    const std::string path = files.stdPath("missing/folder/m.xml");
    // Missing parent folders are not created: the save reports the path and no file appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XML save failed .*missing/folder/m\\.xml"));
    m_xml.CreateXmlFile(path);
    QVERIFY(!QFile::exists(QString::fromStdString(path)));
}

// Write calls on a missing file must not create it, and a write to an unparsable file must leave
// its bytes untouched.
void TestXmlFrame::writersCreateNoFile()
{
    xmlTestFiles files;
    const std::string path = files.stdPath("none.xml");
    m_xml.AddMacroNode(path, "1", "m");
    m_xml.SetProfileIndex(path, 3);
    m_xml.AddConfigNode(path, "1", "p", "", "", 0);
    files.write("bad.xml", "<Parameters><macro index=\"1\">");
    m_xml.AddMacroNode(files.stdPath("bad.xml"), "1", "m");
    QCOMPARE(files.entries(), QStringList({"bad.xml"}));
    QCOMPARE(files.read("bad.xml"), QByteArray("<Parameters><macro index=\"1\">"));
}

void TestXmlFrame::attributesWithoutBlankParse()
{
    xmlTestFiles files;
    // Attributes run together without whitespace between them, lines end in CRLF, and one value is
    // in single quotes. Every value must still be read.
    const std::string path = files.write(
        "p.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<Parameters profileIndex=\"1\">\r\n"
                 "<config index=\"1\"name=\"Profile_QWERTY\"><macro>\r\n"
                 "<item keyCode=\"74\" keyChar=\"Home\"operateType=\"0\"repeatNum=\"1\" mode=\"1\"Value='74' />\r\n"
                 "</macro></config></Parameters>\r\n");
    customKeyInfo key;
    // The key item is looked up by its keyCode "74" in profile 1.
    m_xml.GetKeyItem(path, "1", "74", &key);
    QCOMPARE(QByteArray(key.keyChar), QByteArray("Home"));
    QCOMPARE(QByteArray(key.operateType), QByteArray("0"));
    QCOMPARE(QByteArray(key.repeatNum), QByteArray("1"));
    QCOMPARE(QByteArray(key.mode), QByteArray("1"));
    QCOMPARE(QByteArray(key.Value), QByteArray("74"));
    QCOMPARE(pairs(m_xml.SelectAllNodes(path)), QStringList({"1|Profile_QWERTY"}));
}

// A file cut inside a multi-byte character: the parser must stay inside the
// bytes it was given (the sanitizer run sees a read past them) and a complete
// document before the cut still reads.
void TestXmlFrame::truncatedCharacterAtTheEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("root");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
    // Cuts inside an attribute value, inside text or inside an end tag leave no usable root.
    QTest::newRow("attribute value") << head + "<a><b x=\"\xf1" << QByteArray();
    QTest::newRow("text") << head + "<a>\xe2\x82" << QByteArray();
    QTest::newRow("end tag") << head + "<Parameters><m x=\"1\"/></Parameters\xf1>\n" << QByteArray();
    // A stray byte after a complete root still yields the root "a".
    QTest::newRow("after the root") << head + "<a x=\"\xc3\xa9\"/>\n\xf1" << QByteArray("a");
}

void TestXmlFrame::truncatedCharacterAtTheEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, root);
    const auto document = xmlFileCache::parse(bytes);
    // A null document and a document without a root both count as unreadable, which is only
    // allowed when no root is expected.
    if (!document || !document->RootElement()) {
        QVERIFY(root.isEmpty());
        return;
    }
    QCOMPARE(QByteArray(document->RootElement()->Value()), root);
}

void TestXmlFrame::externalChangeOfSameSizeIsSeen()
{
    xmlTestFiles files;
    const std::string path = files.write("m.xml", pressesMacro());
    const QDateTime stamp = QFileInfo(files.path("m.xml")).lastModified();
    std::list<macroItemInfo> first;
    // The first read sees delay 1, and the file is then rewritten behind the store's back.
    m_xml.SelectAll(path, "1", "m", &first);
    QCOMPARE(QByteArray(first.front().delay), QByteArray("1"));

    // Same size, same modification time: only the content tells them apart.
    files.write("m.xml", pressesMacro().replace("delay=\"1\"", "delay=\"7\""));
    QFile file(files.path("m.xml"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();

    std::list<macroItemInfo> second;
    m_xml.SelectAll(path, "1", "m", &second);
    // The second read must see 7, so the earlier read cannot have left stale content in use.
    QCOMPARE(QByteArray(second.front().delay), QByteArray("7"));
}

void TestXmlFrame::readerThreadNeverSeesHalfAFile()
{
    xmlTestFiles files;
    const std::string path = files.stdPath("p.xml");
    m_xml.CreateXmlFile(path);
    m_xml.AddConfigNode(path, "1", "Profile1", "", "", 0);
    std::list<macroItemInfo> events;
    // Forty events with marks "0" to "39" that alternate between down and up, so a complete read
    // always returns 40.
    for (int i = 0; i < 40; ++i)
        events.push_back(macroEvent(QByteArray::number(i).constData(), i % 2 ? "up" : "down"));
    m_xml.AddBindMacro(path, "1", events, "3", "Macro3");

    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::atomic<int> wrongCounts{0};
    // The reader uses its own xmlInterface and reads in a loop while the main thread writes. Any
    // count other than 40 means it read a half-written or mixed file.
    std::thread player([&] {
        xmlInterface store;
        while (!stop) {
            std::list<macroItemInfo> out;
            store.SelectBindMacroItems(path, "1", "3", "", &out);
            if (out.size() != 40)
                ++wrongCounts;
            ++reads;
        }
    });
    // Each pass deletes one key code and adds it back with a 200-byte value, cycling through the
    // codes 4 to 23. After 150 passes all 20 codes are present, which the last check confirms.
    for (int i = 0; i < 150; ++i) {
        const QByteArray code = QByteArray::number(4 + i % 20);
        m_xml.DeleteKeyItem(path, "1", code.constData());
        m_xml.AddKeyItem(path, "1", code.constData(), "K", "0", "1", "1", QByteArray(200, 'v').constData());
    }
    stop = true;
    player.join();
    // reads > 0 shows that the reader ran during the writes, so a zero error count actually means
    // something.
    QVERIFY(reads > 0);
    QCOMPARE(wrongCounts.load(), 0);
    QCOMPARE(m_xml.SelectAllKeyCodes(path, "1").size(), std::size_t(20));
}

void TestXmlFrame::concurrentWritersLoseNoUpdate()
{
    xmlTestFiles files;
    const std::string path = files.stdPath("p.xml");
    m_xml.CreateXmlFile(path);
    m_xml.AddConfigNode(path, "1", "Profile1", "", "", 0);
    // Each call adds 60 key codes from a range of its own, 1000 to 1059 in one thread and 2000 to
    // 2059 in the other.
    auto addKeys = [&](int first) {
        xmlInterface store;
        for (int code = first; code < first + 60; ++code)
            store.AddKeyItem(path, "1", QByteArray::number(code).constData(), "K", "0", "1", "1", "v");
    };
    std::thread other(addKeys, 1000);
    addKeys(2000);
    other.join();
    // 120 codes must remain; if one writer's save overwrote the other's change, some codes would
    // be missing.
    QCOMPARE(m_xml.SelectAllKeyCodes(path, "1").size(), std::size_t(120));
}

void TestXmlFrame::toInt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    // Leading blanks and a sign are accepted, parsing stops at the first non-digit, and text with
    // no number gives 0.
    QTest::newRow("plain") << QByteArray("255") << 255;
    QTest::newRow("leading zero") << QByteArray("07") << 7;
    QTest::newRow("negative") << QByteArray("-1") << -1;
    QTest::newRow("leading blank and sign") << QByteArray(" +12") << 12;
    QTest::newRow("trailing text") << QByteArray("12ab") << 12;
    QTest::newRow("not a number") << QByteArray("ab") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    // Values out of range are clamped to INT_MAX or INT_MIN, and the exact minimum of int is read
    // without change.
    QTest::newRow("too large") << QByteArray("99999999999999999999") << INT_MAX;
    QTest::newRow("too small") << QByteArray("-99999999999999999999") << INT_MIN;
    QTest::newRow("int minimum") << QByteArray("-2147483648") << INT_MIN;
}

void TestXmlFrame::toInt()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QCOMPARE(xmlAttributeValue::toInt(text.constData()), value);
    // A null pointer, as returned for a missing attribute, reads as 0.
    QCOMPARE(xmlAttributeValue::toInt(nullptr), 0);
}

void TestXmlFrame::textIsWrittenAsUtf8_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("stored");
    // Valid UTF-8 is stored byte for byte, a lone Latin-1 byte is replaced by the replacement
    // sequence shown, and a multi-byte sequence cut at the end is dropped.
    QTest::newRow("ascii") << QByteArray("plain") << QByteArray("plain");
    QTest::newRow("utf-8 kept byte for byte") << QByteArray("\xe5\xae\x8f \xc3\xa9") << QByteArray("\xe5\xae\x8f \xc3\xa9");
    QTest::newRow("latin-1 byte repaired") << QByteArray("caf\xe9 ok") << QByteArray("caf\xef\xbf\xbd ok");
    QTest::newRow("cut sequence dropped") << QByteArray("ab\xe5\xae") << QByteArray("ab");
}

void TestXmlFrame::textIsWrittenAsUtf8()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, stored);
    xmlTestFiles files;
    const std::string path = files.stdPath("m.xml");
    m_xml.CreateXmlFile(path);
    m_xml.AddMacroNode(path, "1", name.toStdString());
    // The file holds the repaired bytes, and reading the node back returns the same bytes.
    QVERIFY(files.read("m.xml").contains("name=\"" + stored + "\""));
    QCOMPARE(QByteArray::fromStdString(m_xml.SelectAllNodes(path).front().second), stored);
}

// The text the store saves is what TinyXML writes to a file, also for a
// document far larger than the printer's buffer, with a value longer than
// it, text between elements and a CDATA section.
void TestXmlFrame::printIsWhatTinyXmlSaves()
{
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    document.LinkEndChild(root);
    // 2000 items push the document past 100000 bytes, which the size check below confirms.
    for (int i = 0; i < 2000; ++i) {
        auto *item = new TiXmlElement("item");
        item->SetAttribute("index", i);
        item->SetAttribute("name", "A & <B> \"\xC3\xA9\"");
        root->LinkEndChild(item);
    }
    // A 40000-character value is longer than the printer's buffer.
    root->FirstChildElement()->SetAttribute("long", std::string(40000, 'x'));
    root->LinkEndChild(new TiXmlText("mixed text"));
    // SetCDATA makes this text print as a CDATA section, so its "]]" and "<raw>" appear unescaped.
    auto *cdata = new TiXmlText("]] <raw> ");
    cdata->SetCDATA(true);
    root->LinkEndChild(cdata);

    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("tiny.xml")));
    QVERIFY(document.SaveFile(file.constData()));
    const QByteArray saved = readWholeFile(QFile::decodeName(file));
    QVERIFY(saved.size() > 100000);
    // xmlFileSaver::print must return exactly the bytes that TinyXML's SaveFile wrote.
    QCOMPARE(xmlFileSaver::print(document), saved);
}

// Runs the tests without a GUI application; the moc include that follows is needed because
// TestXmlFrame, a Q_OBJECT class, is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestXmlFrame)
#include "tst_xmlframe.moc"
