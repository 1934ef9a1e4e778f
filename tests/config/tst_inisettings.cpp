// The settings file format: what Qt's INI format reads of it and what it
// reads of Qt's, and a save that cannot land.
#include "config/iniSettingsFormat.h"
#include "fileSizeLimit.h"
#include "fileWriteWatch.h"
#include "ownerPermissions.h"
#include "readOnlyFolder.h"
#include "testFile.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>


Q_DECLARE_METATYPE(QVariant)

namespace {

// Makes one text of a single value and keeps a list as it is. A written 3 then becomes ["3"] and
// matches a read "3", and a list of one ["one"] matches a read "one".
QStringList asTexts(const QVariant &v)
{
    return v.userType() == QMetaType::QStringList ? v.toStringList() : QStringList{v.toString()};
}

// Texts, numbers and switches come back from either format as text (Qt's
// INI format keeps no type for them); every other value comes back as
// itself, type and all.
bool readsAsText(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// A text-like written value only needs the same texts, so a written int 3 passes against a read
// "3". Any other value must come back with the same userType and compare equal, so a QByteArray
// read back as a QString fails.
void compareRead(const QVariant &read, const QVariant &written)
{
    if (readsAsText(written)) {
        QCOMPARE(asTexts(read), asTexts(written));
        return;
    }
    QCOMPARE(read.userType(), written.userType());
    QCOMPARE(read, written);
}

// A value as a test message shows it: its type, and its text with every
// character past printable ASCII as \uXXXX.
QString shownValue(const QVariant &v)
{
    QString text;
    if (v.userType() == QMetaType::QStringList) {
        text = "[" + v.toStringList().join("|") + "]";
    } else if (v.userType() == QMetaType::QVariantList) {
        QStringList items;
        for (const QVariant &item : v.toList())
            items << shownValue(item);
        text = "[" + items.join("|") + "]";
    } else if (v.userType() == QMetaType::QByteArray) {
        text = QString::fromLatin1(v.toByteArray());
    } else {
        text = v.toString();
    }
    // typeName() is null for an invalid QVariant, which is shown as "invalid".
    QString out = QString(v.typeName() ? v.typeName() : "invalid") + " ";
    for (const QChar c : text)
        out += c.unicode() < 0x20 || c.unicode() > 0x7E ? QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0')) : QString(c);
    return out;
}

// A character Qt's UTF-8 reading put for bytes that are no UTF-8 (a '?'
// once made bytes again).
bool holdsReplacement(const QVariant &v)
{
    if (v.userType() == QMetaType::QByteArray)
        return v.toByteArray().contains('?');
    if (v.userType() == QMetaType::QVariantList) {
        for (const QVariant &item : v.toList()) {
            if (holdsReplacement(item))
                return true;
        }
        return false;
    }
    return shownValue(v).contains("\\ufffd");
}

// Checking the type as well stops a value of another type from passing through QVariant's own
// comparison.
bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.userType() == b.userType() && a == b;
}

// How the settings format reads bytes differently from Qt's INI format, or
// an empty text where it reads the same keys and values. Qt reads with its
// reader set to UTF-8; the one difference allowed is a value that is not
// UTF-8, which Qt turns into replacement characters and the format reads
// as Latin-1, as Qt does when set to Latin-1. Each reader has its own copy:
// QSettings shares what it read of one path between readers.
QString differenceFromQt(const QByteArray &bytes)
{
    QTemporaryDir dir;
    // Each reader gets a fresh file holding the same bytes. The lambda returns an empty path if
    // the write fails.
    const auto copy = [&](const char *name) {
        const QString path = dir.filePath(name);
        return writeWholeFile(path, bytes) ? path : QString();
    };
    QSettings qtUtf8(copy("qt-utf8.ini"), QSettings::IniFormat);
    qtUtf8.setIniCodec("UTF-8");
    QSettings qtLatin1(copy("qt-latin1.ini"), QSettings::IniFormat);
    qtLatin1.setIniCodec("ISO-8859-1");
    QSettings ours(copy("ours.ini"), iniSettingsFormat::format());
    // Until every key is listed, Qt looks a key up in the group its name
    // gives, and misses one that a '\' in its name put elsewhere.
    const QStringList keys = qtUtf8.allKeys();
    // The Latin-1 reader also has every key listed, for the same reason as above. Its result is
    // not needed.
    qtLatin1.allKeys();
    // Key lists are compared whole, so an extra, missing or differently named key fails before any
    // value is looked at.
    if (ours.allKeys() != keys)
        return QString("keys: Qt reads %1, the format %2").arg(shownValue(keys), shownValue(ours.allKeys()));
    for (const QString &key : keys) {
        const QVariant qt = qtUtf8.value(key);
        const QVariant latin1 = qtLatin1.value(key);
        const QVariant read = ours.value(key);
        if (sameValue(read, qt) || (holdsReplacement(qt) && sameValue(read, latin1)))
            continue;
        return QString("%1: Qt reads %2 (%3 as Latin-1), the format %4")
            .arg(key, shownValue(qt), shownValue(latin1), shownValue(read));
    }
    // An empty text means no difference was found. Callers test it with isEmpty().
    return QString();
}

} // namespace

// QtTest runs each private slot as a test. A slot named X_data supplies the rows for slot X,
// fetched by column name with QFETCH.
class TestIniSettings : public QObject
{
    Q_OBJECT
private slots:
    void bothWaysWithQt_data();
    void bothWaysWithQt();
    void readsAsQtReads_data();
    void readsAsQtReads();
    void randomTextsReadAsQtReads();
    void whatIsNotReadIsLogged_data();
    void whatIsNotReadIsLogged();
    void filesWrittenBeforeStillRead();
    void unchangedValueWritesNothing_data();
    void unchangedValueWritesNothing();
    void failedSaveKeepsOldFile();
    void settingsTextOrNot_data();
    void settingsTextOrNot();
    void unmovableGarbageIsNotRead();
    void handEditedFileWrittenBack();
};

// Each row is one key and one typed value. Between them the rows cover characters the INI syntax
// gives a meaning, text that is not ASCII, lists, and Qt types that are written as @Type(...).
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
    QTest::newRow("group named General") << "General/key" << QVariant("v");
    QTest::newRow("group named general") << "general/key" << QVariant("v");
    QTest::newRow("starts with @@") << "A/b" << QVariant("@@x");
    QTest::newRow("text with a zero character") << "A/b" << QVariant(QString("a") + QChar(0) + "b");
    QTest::newRow("fraction") << "A/b" << QVariant(0.25);
    QTest::newRow("list, an item starting with @") << "A/b" << QVariant(QStringList{"@home", "x"});
    QTest::newRow("bytes") << "A/b" << QVariant(QByteArray("raw bytes"));
    // Builds a byte array holding every value from 0 to 255 once, in order.
    QTest::newRow("bytes, every value") << "A/b" << QVariant([] {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        return all;
    }());
    QTest::newRow("bytes with a bracket, comma and quote") << "A/b" << QVariant(QByteArray("a)b,c\"d;e"));
    QTest::newRow("no bytes") << "A/b" << QVariant(QByteArray(""));
    QTest::newRow("rectangle") << "Window/geometry" << QVariant(QRect(10, -20, 300, 400));
    QTest::newRow("size") << "Window/size" << QVariant(QSize(1280, 715));
    QTest::newRow("point") << "Window/pos" << QVariant(QPoint(-5, 7));
    QTest::newRow("date and time") << "A/b" << QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123), Qt::UTC));
    QTest::newRow("date") << "A/b" << QVariant(QDate(1999, 12, 31));
    QTest::newRow("list of values") << "A/b" << QVariant(QVariantList{QString("one"), QByteArray("2"), QSize(3, 3), QPoint(4, 4)});
    QTest::newRow("list of one value") << "A/b" << QVariant(QVariantList{QRect(1, 2, 3, 4)});
    QTest::newRow("map") << "A/b" << QVariant(QVariantMap{{"x", 1}, {"y", QByteArray("\xff")}});
    // The largest unsigned 64-bit value, which no signed 64-bit number can hold.
    QTest::newRow("unsigned 64 bits") << "A/b" << QVariant(Q_UINT64_C(18446744073709551615));
    QTest::newRow("address") << "A/b" << QVariant(QUrl("https://example.org/a b?c=d"));
}

void TestIniSettings::bothWaysWithQt()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    // Runs once with Qt's default INI codec and once with UTF-8. The format's file is written the
    // same way both times; only how Qt writes and reads changes.
    for (bool utf8Codec : {false, true}) {
        const QString ours = dir.filePath(utf8Codec ? "ours-utf8.ini" : "ours.ini");
        const QString qts = dir.filePath(utf8Codec ? "qt-utf8.ini" : "qt.ini");
        {
            QSettings s(ours, iniSettingsFormat::format());
            s.setValue(key, value);
            // A second key in every file. The allKeys().size() check below then shows that exactly
            // the two written keys come back, with nothing split or added.
            s.setValue("Other/key", 1);
        }
        {
            QSettings s(qts, QSettings::IniFormat);
            if (utf8Codec)
                s.setIniCodec(QTextCodec::codecForName("UTF-8"));
            s.setValue(key, value);
            s.setValue("Other/key", 1);
        }
        // Read from copies: QSettings keeps what a file was written with
        // for the next reader of the same path, whatever its format, and
        // would not read the text at all.
        const auto copyOf = [](const QString &path, const char *reader) {
            const QString copy = path + "." + reader + ".ini";
            return QFile::copy(path, copy) ? copy : QString();
        };
        QSettings qtReadsOurs(copyOf(ours, "qt"), QSettings::IniFormat);
        if (utf8Codec)
            qtReadsOurs.setIniCodec(QTextCodec::codecForName("UTF-8"));
        // Qt reading the format's file must give back what was written, compared as text for
        // text-like values and exactly for all others.
        compareRead(qtReadsOurs.value(key), value);
        QCOMPARE(qtReadsOurs.value("Other/key").toInt(), 1);
        QCOMPARE(qtReadsOurs.allKeys().size(), 2);
        // Qt's file read as Qt reads it (which is not always what was
        // written: its UTF-8 writer drops a character beyond 16 bits, and
        // it reads "general" back as "General").
        QSettings qtReadsQt(copyOf(qts, "qt"), QSettings::IniFormat);
        if (utf8Codec)
            qtReadsQt.setIniCodec(QTextCodec::codecForName("UTF-8"));
        QSettings oursReadsQt(copyOf(qts, "ours"), iniSettingsFormat::format());
        // The format reading Qt's file is compared with Qt reading that same file, not with the
        // written value, so values Qt itself does not round-trip do not fail here.
        QCOMPARE(oursReadsQt.allKeys(), qtReadsQt.allKeys());
        for (const QString &k : qtReadsQt.allKeys())
            QCOMPARE(oursReadsQt.value(k), qtReadsQt.value(k));
        // The format must also read its own file back. It goes through compareRead, because
        // text-like values come back as text.
        QSettings oursReadsOurs(copyOf(ours, "ours"), iniSettingsFormat::format());
        compareRead(oursReadsOurs.value(key), value);
    }
}

void TestIniSettings::readsAsQtReads_data()
{
    // Texts a person may write, each read by the format and by Qt; a probe
    // key gives what the program then finds (null: not there).
    QTest::addColumn<QByteArray>("text");
    // Probe key looked up in what iniSettingsFormat::fromText returns.
    QTest::addColumn<QString>("key");
    // Expected value of the probe key. An invalid QVariant means the key must be absent.
    QTest::addColumn<QVariant>("value");
    const QString theme = "Theme/selectThemeIndex";
    QTest::newRow("a comment after a value") << QByteArray("[Theme]\nselectThemeIndex=1 ; light\n") << theme
                                             << QVariant("1");
    QTest::newRow("a comment after a switch") << QByteArray("[CloseToTray]\nisCloseToTray=true ; keep\n")
                                              << "CloseToTray/isCloseToTray" << QVariant("true");
    QTest::newRow("a comment with no blank") << QByteArray("[A]\nb=1;x\n") << "A/b" << QVariant("1");
    QTest::newRow("a tab before the comment") << QByteArray("[A]\nb=1\t; c\n") << "A/b" << QVariant("1");
    QTest::newRow("';' inside quotes") << QByteArray("[A]\nb=\"x; y\" ; comment\n") << "A/b" << QVariant("x; y");
    QTest::newRow("'=' inside quotes") << QByteArray("[A]\nb=\"x=1\"\n") << "A/b" << QVariant("x=1");
    QTest::newRow("a comment after a group") << QByteArray("[Theme] ; colours\nselectThemeIndex=1\n") << theme
                                             << QVariant("1");
    QTest::newRow("old Mac line ends") << QByteArray("[AutoStart]\risAutoStart=false\r[Theme]\rselectThemeIndex=1\r")
                                       << theme << QVariant("1");
    QTest::newRow("CRLF") << QByteArray("[Theme]\r\nselectThemeIndex=1\r\n") << theme << QVariant("1");
    QTest::newRow("LF") << QByteArray("[Theme]\nselectThemeIndex=1\n") << theme << QVariant("1");
    QTest::newRow("line ends of every kind") << QByteArray("[A]\r\nb=1\rc=2\nd=3") << "A/d" << QVariant("3");
    QTest::newRow("a comment ending in a backslash")
        << QByteArray("[AutoStart]\nisAutoStart=false\n; backup in D:\\\n[Theme]\nselectThemeIndex=1\n") << theme
        << QVariant("1");
    QTest::newRow("a comment ending in a backslash, CR")
        << QByteArray("[AutoStart]\risAutoStart=false\r; backup in D:\\\r[Theme]\rselectThemeIndex=1\r") << theme
        << QVariant("1");
    // The backslash joins the next line onto the value and the line end is dropped. Blanks on both
    // sides stay, which gives three blanks between "one" and "two".
    QTest::newRow("a value carried on") << QByteArray("[A]\nb=one \\\n  two\nc=3\n") << "A/b" << QVariant("one   two");
    QTest::newRow("a value carried on over CRLF") << QByteArray("[A]\r\nb=one\\\r\ntwo\r\n") << "A/b"
                                                  << QVariant("onetwo");
    // A backslash in a key name is read as '/', so the key is not joined across lines. It becomes
    // "ke/" followed by a line end and "y", under group A.
    QTest::newRow("a key carried on") << QByteArray("[A]\nke\\\ny=1\n") << "A/ke/\ny" << QVariant("1");
    // When a key follows the group name on the same line, the key is not read at all.
    QTest::newRow("a group and a key on one line") << QByteArray("[Theme] selectThemeIndex=1\n") << theme
                                                   << QVariant();
    QTest::newRow("a group left open") << QByteArray("[Theme\nselectThemeIndex=1\n") << theme << QVariant("1");
    QTest::newRow("';' in a group's name") << QByteArray("[The;me]\nk=1\n") << "The/k" << QVariant("1");
    QTest::newRow("names with blanks") << QByteArray("[My Group]\n key with blanks  =  v  \n")
                                       << "My Group/key with blanks" << QVariant("v");
    // % escapes in names: %20 gives a blank, %2F gives '/', which splits "k%2Fl" into "k/l".
    QTest::newRow("% escapes") << QByteArray("[A%20B]\nk%2Fl=1\nm%U4E2D=2\n") << "A B/k/l" << QVariant("1");
    QTest::newRow("an empty value") << QByteArray("[A]\nb=\n") << "A/b" << QVariant("");
    QTest::newRow("a value of blanks") << QByteArray("[A]\nb=   \n") << "A/b" << QVariant("");
    QTest::newRow("quoted blanks") << QByteArray("[A]\nb=\"  \"\n") << "A/b" << QVariant("  ");
    // An unknown escape such as \q is dropped, and the blank before it stays, so the value is "a
    // ".
    QTest::newRow("blanks before an escape") << QByteArray("[A]\nb=a \\q\n") << "A/b" << QVariant("a ");
    // The blank between the quoted part and b is dropped, while the blanks at the end stay: the
    // value is "ab  ".
    QTest::newRow("blanks after a quoted part") << QByteArray("[A]\nb=\"a\" b  \n") << "A/b" << QVariant("ab  ");
    QTest::newRow("a key set twice") << QByteArray("[A]\nb=1\nb=2\n") << "A/b" << QVariant("2");
    QTest::newRow("a group named twice") << QByteArray("[A]\nb=1\n[C]\nd=1\n[A]\nb=3\n") << "A/b" << QVariant("3");
    // Both groups name the key A/B/k, and the row expects the value under [A\B], which is 2,
    // though it comes first.
    QTest::newRow("two groups naming one key") << QByteArray("[A\\B]\nk=2\n[A]\nB\\k=1\n") << "A/B/k" << QVariant("2");
    // Keys differing only in case are distinct keys, so A/B keeps 1.
    QTest::newRow("keys differing in case") << QByteArray("[A]\nB=1\nb=2\n") << "A/B" << QVariant("1");
    QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBF[Theme]\nselectThemeIndex=1\n") << theme
                                       << QVariant("1");
    // A byte order mark straight before a key becomes part of that key's name, so "plain" is not
    // found. With a blank line in between, as in the next row, it is found.
    QTest::newRow("a byte order mark before a key") << QByteArray("\xEF\xBB\xBFplain=1\n") << "plain" << QVariant();
    QTest::newRow("a byte order mark, a blank line") << QByteArray("\xEF\xBB\xBF\nplain=1\n") << "plain"
                                                     << QVariant("1");
    QTest::newRow("lines of blanks only") << QByteArray("[A]\n   \n\t\nb=1\n") << "A/b" << QVariant("1");
    QTest::newRow("a page break") << QByteArray("[A]\nb=1\n\f\n[C]\nd=2\n") << "C/d" << QVariant("2");
    QTest::newRow("'=' with no key") << QByteArray("[A]\n=1\nb=2\n") << "A/b" << QVariant("2");
    // '#' does not start a comment: "# note" has no '=' and is skipped, while "#k=1" sets key "#k"
    // outside any group.
    QTest::newRow("'#' lines") << QByteArray("# note\n#k=1\n[A]\nb=1\n") << "#k" << QVariant("1");
    QTest::newRow("[General]") << QByteArray("[General]\nk=1\n") << "k" << QVariant("1");
    // [General] means no group. Escaping it as %General makes a real group named General.
    QTest::newRow("[%General]") << QByteArray("[%General]\nk=1\n") << "General/k" << QVariant("1");
    QTest::newRow("a list") << QByteArray("[A]\nb=a, b\n") << "A/b" << QVariant(QStringList{"a", "b"});
    QTest::newRow("a list with a quoted comma") << QByteArray("[A]\nb=\"a, b\", c\n") << "A/b"
                                                << QVariant(QStringList{"a, b", "c"});
    // A trailing comma makes a list of two, the second item empty.
    QTest::newRow("a list ending in a comma") << QByteArray("[A]\nb=only,\n") << "A/b"
                                              << QVariant(QStringList{"only", ""});
    QTest::newRow("@ByteArray") << QByteArray("[A]\nb=@ByteArray(raw)\n") << "A/b" << QVariant(QByteArray("raw"));
    // The ';' ends the value even inside @ByteArray(, and the cut-off value is then read as plain
    // text.
    QTest::newRow("@ByteArray cut by a ';'") << QByteArray("[A]\nb=@ByteArray(raw ; not a comment)\n") << "A/b"
                                             << QVariant("@ByteArray(raw");
    QTest::newRow("@Rect") << QByteArray("[A]\nb=@Rect(1 2 3 4)\n") << "A/b" << QVariant(QRect(1, 2, 3, 4));
    QTest::newRow("@Size with a bracket inside") << QByteArray("[A]\nb=@Size(1)2)\n") << "A/b" << QVariant(QSize(1, 12));
    QTest::newRow("@@") << QByteArray("[A]\nb=@@x\n") << "A/b" << QVariant("@x");
    // \x4e2d is a hex escape, \t a tab, \101 an octal escape giving 'A' (65), and \q is dropped.
    QTest::newRow("escapes") << QByteArray("[A]\nb=\\x4e2d\\t\\101\\q\n") << "A/b"
                             << QVariant(QString::fromUtf8("中\tA"));
    QTest::newRow("a quote over a line end") << QByteArray("[A]\nb=\"one\ntwo\"\nc=3\n") << "A/b"
                                             << QVariant("one\ntwo");
    // A quote left open runs past the line ends, so the [Theme] line is taken into the value and
    // the probe key is not found.
    QTest::newRow("a quote left open") << QByteArray("[A]\nb=\"one\n[Theme]\nselectThemeIndex=1\n") << theme
                                       << QVariant();
    QTest::newRow("UTF-8") << QByteArray("[User]\nname=Zo\xC3\xAB \xE4\xB8\xAD\xE6\x96\x87\n") << "User/name"
                           << QVariant(QString::fromUtf8("Zoë 中文"));
    QTest::newRow("Latin-1") << QByteArray("[User]\nname=Zo\xEB\n") << "User/name" << QVariant(QString::fromUtf8("Zoë"));
    QTest::newRow("no line end at the end") << QByteArray("[Theme]\nselectThemeIndex=4") << theme << QVariant("4");
}

// The format reads what Qt's INI format reads of the same bytes, key for
// key and value for value.
void TestIniSettings::readsAsQtReads()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // First the format must agree with Qt on these bytes. Then, separately, the row's own
    // expectation is checked against fromText.
    const QString difference = differenceFromQt(text);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const QSettings::SettingsMap read = iniSettingsFormat::fromText(text);
    QCOMPARE(read.contains(key), value.isValid());
    if (value.isValid())
        QCOMPARE(shownValue(read.value(key)), shownValue(value));
}

// Texts of the pieces people and accidents put into settings files, put
// together at random: the format reads each as Qt reads it.
void TestIniSettings::randomTextsReadAsQtReads()
{
    // Fragments of INI syntax, escapes, @Type prefixes, line ends of each kind, and UTF-8, Latin-1
    // and broken UTF-8 bytes.
    static const char *const pieces[] = {
        "[", "]", "=", ";", "#", "\"", ",", "\\", "\n", "\r", "\r\n", " ", "\t", "\f", "\v", "%", "%U", "%2F",
        "%41", "%U00e9", "%+1", "%-1", "@", "@ByteArray(", "@Rect(", "@Size(", "@Point(", "@Variant(", "@String(",
        "@Invalid()", "@@", ")", "(", "x", "\\x", "\\x4e2d", "\\xg", "\\0", "\\7", "\\18", "\\n", "\\q", "\\\"",
        "General", "general", "%General", "a", "b", "k", "A", "1", "3 4", "Zo\xC3\xAB", "\xE9", "\xE4\xB8\xAD",
        "\xEF\xBB\xBF", "/", "F", "\\\n", "\\\r\n", "\\\n\r", "\\\r", "\n[A]\n", "\n[B]\nk=", "\nk=", " ; c\n",
        "\n; x\\\n", "\"\n", "[A] k=1\n", "\xC3"};
    // A fixed seed gives the same inputs on every run, so a failing text can be reproduced.
    QRandomGenerator random(20240229);
    const int pieceCount = int(sizeof pieces / sizeof *pieces);
    // Skipped lines are logged by the thousand here.
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QString difference;
    QByteArray text;
    // Stops at the first difference, so text still holds the input that failed when it is reported
    // below.
    for (int round = 0; round < 1500 && difference.isEmpty(); ++round) {
        // About one round in eight starts with a UTF-8 byte order mark.
        text = random.bounded(8) == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        // bounded(1, 30) gives 1 to 29 pieces per text.
        for (int n = random.bounded(1, 30); n > 0; --n)
            text += pieces[random.bounded(pieceCount)];
        difference = differenceFromQt(text);
    }
    // The earlier message handler comes back before the verify, so a failure is reported as usual.
    qInstallMessageHandler(before);
    // Throws away the skipped lines the format collected during these rounds.
    iniSettingsFormat::takeSkippedLines();
    QVERIFY2(difference.isEmpty(), qPrintable(shownValue(QString::fromLatin1(text)) + ": " + difference));
}

void TestIniSettings::whatIsNotReadIsLogged_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("logged");
    QTest::newRow("a group and a key on one line")
        << QByteArray("[AutoStart]\nisAutoStart=true\n[Theme] selectThemeIndex=1\n")
        << QStringList{"line 3 has more after the group's name, which is not read: [Theme] selectThemeIndex=1"};
    QTest::newRow("a group left open") << QByteArray("[Theme\nselectThemeIndex=1\n")
                                       << QStringList{"line 1 opens a group it does not close: [Theme"};
    QTest::newRow("no setting, old Mac line ends") << QByteArray("[A]\rb=1\rselectThemeIndex 2\r")
                                                   << QStringList{"line 3 is no setting, skipped: selectThemeIndex 2"};
    QTest::newRow("no setting, after a comment ending in a backslash")
        << QByteArray("; in D:\\\r\nstray\r\n[Theme]\r\nselectThemeIndex=1\r\n")
        << QStringList{"line 2 is no setting, skipped: stray"};
    // Only the earlier setting of a repeated key is reported, with both line numbers. The later
    // value is the one that is read.
    QTest::newRow("a key set twice") << QByteArray("[A]\nb=1\nc=2\nb=3\n")
                                     << QStringList{"line 2 is set again on line 4, skipped: b=1"};
    QTest::newRow("a byte order mark before a key")
        << QByteArray("\xEF\xBB\xBFplain=1\n")
        << QStringList{"line 1 starts with a byte order mark, which is read as part of its key: plain=1"};
    // A byte order mark before a group name is not reported; before a key, as in the row above, it
    // is.
    QTest::newRow("a byte order mark before a group")
        << QByteArray("\xEF\xBB\xBF[Theme]\nselectThemeIndex=1\n") << QStringList();
    // Comments, blank lines, and comments after a group or a value produce no message.
    QTest::newRow("comments, blank lines, comments after values")
        << QByteArray("; made by hand\n\n# note\n[Theme] ; colours\nselectThemeIndex=1 ; light\n") << QStringList();
}

// What the format does not read of a file (as Qt does not) is said, with
// the line it is on; comments are not.
void TestIniSettings::whatIsNotReadIsLogged()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, logged);
    QStringList skipped;
    // Passing a list makes fromText append one message for each line it does not read.
    iniSettingsFormat::fromText(text, &skipped);
    QCOMPARE(skipped, logged);
}

void TestIniSettings::filesWrittenBeforeStillRead()
{
    // A settings file as the program wrote it before values kept their
    // types: every value in it was text.
    QTemporaryDir dir;
    const QString path = dir.filePath("ZandroConfig.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[AutoStart]\nisAutoStart=true\n\n"
               "[Language]\nselectLanguageIndex=3\n\n"
               "[Theme]\nselectThemeIndex=1\n\n"
               "[oldVersion]\nVersionInfo=V_1.04.02\n\n"
               "[Texts]\nat=@@home\nlist=one, \"two, three\"\none=only,\nbytes=raw bytes\nname=\\x4e2d\\x6587\n");
    file.close();
    QSettings s(path, iniSettingsFormat::format());
    QCOMPARE(s.value("AutoStart/isAutoStart").toBool(), true);
    QCOMPARE(s.value("Language/selectLanguageIndex").toInt(), 3);
    QCOMPARE(s.value("Theme/selectThemeIndex").toInt(), 1);
    // The version must come back as a QString in the QVariant, not just as a convertible value.
    QCOMPARE(s.value("oldVersion/VersionInfo"), QVariant(QString("V_1.04.02")));
    QCOMPARE(s.value("Texts/at"), QVariant(QString("@home")));
    QCOMPARE(s.value("Texts/list").toStringList(), QStringList({"one", "two, three"}));
    // A list of one as it was written then: Qt reads it as two texts.
    QCOMPARE(s.value("Texts/one").toStringList(), QStringList({"only", ""}));
    // Text that was stored without @ByteArray is read as a QString, not as bytes.
    QCOMPARE(s.value("Texts/bytes"), QVariant(QString("raw bytes")));
    QCOMPARE(s.value("Texts/name"), QVariant(QString::fromUtf8("中文")));
}

void TestIniSettings::unchangedValueWritesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");
    // Shared file whose values are stored as text. "zero=03" reads as the number 3 but is written
    // differently from it.
    const QByteArray file = "[A]\nnumber=3\nswitch=true\ntext=\"a, b\"\nlist=one, two\nrect=@Rect(1 2 3 4)\nzero=03\n";
    QTest::newRow("the same number") << file << "A/number" << QVariant(3) << false;
    QTest::newRow("the same switch") << file << "A/switch" << QVariant(true) << false;
    QTest::newRow("the same text") << file << "A/text" << QVariant("a, b") << false;
    QTest::newRow("the same list") << file << "A/list" << QVariant(QStringList{"one", "two"}) << false;
    QTest::newRow("the same rectangle") << file << "A/rect" << QVariant(QRect(1, 2, 3, 4)) << false;
    QTest::newRow("another number") << file << "A/number" << QVariant(4) << true;
    QTest::newRow("another switch") << file << "A/switch" << QVariant(false) << true;
    // The stored "03" differs from how 3 would be written, so this counts as a change and the file
    // is written.
    QTest::newRow("the number written otherwise") << file << "A/zero" << QVariant(3) << true;
    // The text "true" equals the stored text, so nothing is written.
    QTest::newRow("the switch as a text") << file << "A/switch" << QVariant("true") << false;
    QTest::newRow("a list for the number") << file << "A/number" << QVariant(QStringList{"3", "4"}) << true;
    QTest::newRow("a key the file lacks") << file << "A/new" << QVariant(3) << true;
    // With no file, every value is new and must be written.
    QTest::newRow("no file") << QByteArray() << "A/number" << QVariant(3) << true;
}

// QSettings writes the whole file for every value set; a value the file
// already holds is not set, so nothing is written.
void TestIniSettings::unchangedValueWritesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath("ZandroConfig.ini");
    // An empty row means there is no file at all at the start.
    if (!file.isEmpty())
        QVERIFY(writeWholeFile(path, file));
    const QByteArray before = fileStamp(path);
    QTest::qSleep(20); // a write now would get another modification time
    // The watch starts after the file exists, so only writes made by the QSettings object below
    // are seen.
    FolderWriteWatch watch(dir.path());
    QVERIFY(watch.isValid());
    bool set = false;
    {
        QSettings s(path, iniSettingsFormat::format());
        set = iniSettingsFormat::setIfChanged(s, key, value);
        s.sync();
        QCOMPARE(s.status(), QSettings::NoError);
        compareRead(s.value(key), value);
    }
    const QStringList seen = watch.written();
    // The watch reports entries as the file name followed by a space. A write of the settings file
    // must be seen exactly when the row expects one.
    QVERIFY2(seen.filter(QRegularExpression("^ZandroConfig\\.ini ")).isEmpty() != written, qPrintable(seen.join(", ")));
    if (!written)
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(", ")));
    QCOMPARE(fileStamp(path) != before, written);
    QCOMPARE(set, written);
    // A fresh reader confirms that the value is on disk, not only in the object that set it.
    compareRead(QSettings(path, iniSettingsFormat::format()).value(key), value);
}

void TestIniSettings::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    {
        // The object is destroyed at the end of this block, which saves the file.
        QSettings s(path, iniSettingsFormat::format());
        s.setValue("Theme/selectThemeIndex", 2);
    }
    const QByteArray before = readWholeFile(path);
    QVERIFY(!before.isEmpty());

    // A file-size limit stands for a full disk; Qt's own INI writer
    // replaced the file with as much as fitted and reported no error.
    QSettings::Status status = QSettings::NoError;
    {
        // The limit is the old file's size, and the new content adds two keys and 4000 characters,
        // so the new file cannot fit.
        FileSizeLimit limit(rlim_t(before.size()));
        QSettings s(path, iniSettingsFormat::format());
        s.setValue("Language/selectLanguageIndex", 3);
        s.setValue("Long/text", QString(4000, 'x'));
        s.sync();
        status = s.status();
    }

    // The failed save must show up as AccessError in the status.
    QCOMPARE(status, QSettings::AccessError);
    QCOMPARE(readWholeFile(path), before);
    // The old file stays as it was, and no temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
}

void TestIniSettings::settingsTextOrNot_data()
{
    // A usable file is read as it stands and a probe key gives its value
    // (a null text: the key is not there); a file that is no settings text
    // is set aside, byte for byte.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // A file as the program itself writes one. It is used alone and with zeros appended.
    const QByteArray own = "[AutoStart]\nisAutoStart=true\n\n[CloseToTray]\nisCloseToTray=true\n\n"
                           "[Language]\nselectLanguageIndex=3\n\n[MinimizeToTray]\nisMinimizeToTray=true\n\n"
                           "[Theme]\nselectThemeIndex=0\n\n[ThemeBgImage]\nBgImageIsUsing=false\n\n"
                           "[oldVersion]\nVersionInfo=V_1.00.00\n";
    QTest::newRow("as the program writes it") << own << true << "Language/selectLanguageIndex" << "3";
    QTest::newRow("empty") << QByteArray() << true << "Theme/selectThemeIndex" << QString();
    QTest::newRow("comments and blank lines")
        << QByteArray("; made by hand\n\n# another comment\n[Theme]\n\n   \nselectThemeIndex=2\n; the end\n") << true
        << "Theme/selectThemeIndex" << "2";
    QTest::newRow("only a comment") << QByteArray("; nothing set yet\n") << true << "Theme/selectThemeIndex" << QString();
    QTest::newRow("blanks and tabs around") << QByteArray("  [Theme]  \n\tselectThemeIndex = 2 \n") << true
                                            << "Theme/selectThemeIndex" << "2";
    QTest::newRow("Windows line ends") << QByteArray("[Theme]\r\nselectThemeIndex=2\r\n") << true
                                       << "Theme/selectThemeIndex" << "2";
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[Theme]\nselectThemeIndex=2\n") << true
                                     << "Theme/selectThemeIndex" << "2";
    QTest::newRow("UTF-8 value") << QByteArray("[User]\nname=Zo\xC3\xAB \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80\n")
                                 << true << "User/name" << QString::fromUtf8("Zoë 中文 😀");
    // Typed in an editor that saves Latin-1: kept as the user wrote it.
    QTest::newRow("Latin-1 value") << QByteArray("[User]\nname=Zo\xEB\n") << true << "User/name"
                                   << QString::fromUtf8("Zo\xC3\xAB");
    // Lines that are no setting cost themselves, not the file.
    QTest::newRow("a stray line") << QByteArray("[AutoStart]\nisAutoStart=false\n[Theme]\nselectThemeIndex=1\n"
                                                "selectThemeIndex 2\n")
                                  << true << "Theme/selectThemeIndex" << "1";
    QTest::newRow("a key without =") << QByteArray("[Theme]\nlonely\nselectThemeIndex=1\n") << true
                                     << "Theme/selectThemeIndex" << "1";
    // Read as Qt reads it: the rest of the line names the group, so its
    // keys do not land in the group before.
    QTest::newRow("an unclosed [group") << QByteArray("[AutoStart]\nisAutoStart=false\n[Theme\nselectThemeIndex=1\n")
                                        << true << "Theme/selectThemeIndex" << "1";
    QTest::newRow("text of another kind") << QByteArray("Dear user,\nthis is a letter.\n") << true
                                          << "Theme/selectThemeIndex" << QString();
    // 512 bytes of 0xFF read as Latin-1 text with no setting in it: usable, just empty.
    QTest::newRow("erased flash, read as Latin-1") << QByteArray(512, '\xFF') << true << "Theme/selectThemeIndex"
                                                   << QString();
    QTest::newRow("equals, semicolon, comma in quotes") << QByteArray("[A]\nb=\"x=1; y, z\"\n") << true << "A/b"
                                                        << "x=1; y, z";
    QTest::newRow("Qt's escapes") << QByteArray("[A]\nraw=@ByteArray(\\0\\x1\\xff)\nname=\\x4e2d\\x6587\n") << true
                                  << "A/name" << QString::fromUtf8("中文");
    QTest::newRow("keys without a group") << QByteArray("plain=1\n") << true << "plain" << "1";
    QTest::newRow("names with blanks") << QByteArray("[My Group]\nkey with blanks=v\n") << true
                                       << "My Group/key with blanks" << "v";
    QTest::newRow("an empty value") << QByteArray("[A]\nb=\n") << true << "A/b" << "";
    QTest::newRow("a line continued") << QByteArray("[A]\nb=one \\\n  two\nc=3\n") << true << "A/c" << "3";
    QTest::newRow("a page break") << QByteArray("[A]\nb=1\n\f\n[C]\nd=2\n") << true << "C/d" << "2";
    QTest::newRow("no line end at the end") << QByteArray("[Theme]\nselectThemeIndex=4") << true
                                            << "Theme/selectThemeIndex" << "4";

    QRandomGenerator random(72);
    QByteArray noise(3000, '\0');
    for (char &c : noise)
        c = char(random.bounded(256));
    QTest::newRow("random bytes") << noise << false << "" << "";
    QTest::newRow("zeros a crash left") << QByteArray(4096, '\0') << false << "" << "";
    // Valid settings followed by zero bytes make the whole file unusable.
    QTest::newRow("settings, then zeros") << own + QByteArray(512, '\0') << false << "" << "";
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10") << false << "" << "";
    // The ESC control character inside a value makes the file unusable.
    QTest::newRow("a control character") << QByteArray("[Theme]\nselectThemeIndex=\x1B[2\n") << false << "" << "";
    // Each line is 15 bytes, and maxFileSize / 15 + 1 of them come to more than maxFileSize; the
    // "[A]\n" header adds 4 more.
    QTest::newRow("past the size limit")
        << QByteArray("[A]\n") + QByteArray("k=vvvvvvvvvvvv\n").repeated(int(iniSettingsFormat::maxFileSize / 15) + 1)
        << false << "" << "";
}

// Whichever settings object reads a file first: a usable one is read and
// kept as it is; one that is no settings text is set aside beside itself
// (the name a damaged profile gets), the settings start from nothing, and
// the next save writes only the program's own values.
void TestIniSettings::settingsTextOrNot()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, usable);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString path = dir.filePath("ZandroConfig.ini");
    QVERIFY(writeWholeFile(path, bytes));
    // Throws away set-aside records from earlier tests, so only this test's reading is counted.
    iniSettingsFormat::takeSetAside();
    // unusableReason is empty exactly for the rows marked usable.
    QCOMPARE(iniSettingsFormat::unusableReason(bytes).isEmpty(), usable);

    QSettings settings(path, iniSettingsFormat::format());
    // Setting a file aside still leaves the status at NoError.
    QCOMPARE(settings.status(), QSettings::NoError);
    const QList<iniSettingsFormat::SetAside> told = iniSettingsFormat::takeSetAside();
    const QStringList aside = QDir(dir.path()).entryList({"ZandroConfig.ini.bad-*"}, QDir::Files | QDir::Hidden);
    if (usable) {
        QVERIFY(told.isEmpty());
        QVERIFY(aside.isEmpty());
        QCOMPARE(readWholeFile(path), bytes);
        QCOMPARE(settings.value(key).toString(), value);
        // A key counts as present exactly when the row gives a non-null value, so the empty-file
        // and letter rows must find none.
        QCOMPARE(settings.contains(key), !value.isNull());
        return;
    }
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().path, path);
    // The one record must show the file as moved aside, with a reason and the path it was moved
    // to.
    QCOMPARE(told.first().check.state, xmlStoredFile::State::SetAside);
    QVERIFY(!told.first().check.reason.isEmpty());
    QCOMPARE(aside.size(), 1);
    QCOMPARE(told.first().check.asidePath, dir.filePath(aside.first()));
    // The moved file's name ends in ".bad-" followed by 8 digits, '-' and 6 digits.
    QVERIFY(QRegularExpression("^ZandroConfig\\.ini\\.bad-\\d{8}-\\d{6}$").match(aside.first()).hasMatch());
    QVERIFY(readWholeFile(dir.filePath(aside.first())) == bytes);
    // The file was moved, not copied: nothing is left at the original path.
    QVERIFY(!QFile::exists(path));
    QVERIFY(settings.allKeys().isEmpty());

    settings.setValue("Theme/selectThemeIndex", 2);
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
    // The first save writes only the key that was set, as one group line and one key line.
    QCOMPARE(readWholeFile(path), QByteArray("[Theme]\nselectThemeIndex=2\n"));
    QVERIFY(readWholeFile(dir.filePath(aside.first())) == bytes);
    // The save sets nothing aside, because no unusable file was left to move.
    QVERIFY(iniSettingsFormat::takeSetAside().isEmpty());
}

// Garbage that cannot be moved (its folder is read-only) is still not read
// as settings, and is told once.
void TestIniSettings::unmovableGarbageIsNotRead()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("UserConfig");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/ZandroConfig.ini";
    // Leading control bytes make this file unusable.
    const QByteArray garbage = QByteArray("\x01\x02[junk]\n\xAE'=1\n");
    QVERIFY(writeWholeFile(path, garbage));
    iniSettingsFormat::takeSetAside();
    {
        // The folder is read-only only inside this block, so the file cannot be moved there.
        ReadOnlyFolder readOnly(folder, dir.path());
        QSettings settings(path, iniSettingsFormat::format());
        QVERIFY(settings.allKeys().isEmpty());
        // A second reader also finds no keys, yet the file is reported only once.
        QSettings again(path, iniSettingsFormat::format());
        QVERIFY(again.allKeys().isEmpty());
    }
    const QList<iniSettingsFormat::SetAside> told = iniSettingsFormat::takeSetAside();
    QCOMPARE(told.size(), 1);
    // Because the file could not be moved, it is marked Unusable and has no aside path.
    QCOMPARE(told.first().check.state, xmlStoredFile::State::Unusable);
    QVERIFY(told.first().check.asidePath.isEmpty());
    // The unusable file stays in place with its bytes unchanged.
    QCOMPARE(readWholeFile(path), garbage);
}

// A hand-edited file the program saves again: the value typed in Latin-1
// comes back as the user wrote it (not as replacement characters), the
// lines that were no setting are told to the log, once however often the
// file is read, and what the user set is kept.
void TestIniSettings::handEditedFileWrittenBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZandroConfig.ini");
    QVERIFY(writeWholeFile(path, "[User]\nname=Zo\xEB\n[Theme]\nselectThemeIndex=1\nselectThemeIndex 2\n"));
    // Throws away skipped lines from earlier tests, so only what this file produces is checked.
    iniSettingsFormat::takeSkippedLines();
    {
        QSettings settings(path, iniSettingsFormat::format());
        // Setting a value makes the sync below write the whole file again, including the
        // hand-typed lines.
        settings.setValue("Language/selectLanguageIndex", 3);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    QSettings again(path, iniSettingsFormat::format());
    QCOMPARE(again.value("User/name").toString(), QString::fromUtf8("Zoë"));
    QCOMPARE(again.value("Theme/selectThemeIndex").toString(), QString("1"));
    QCOMPARE(again.value("Language/selectLanguageIndex").toString(), QString("3"));
    // Fails if the written file contains "fffd" in any case, which is how an escaped replacement
    // character would appear.
    QVERIFY2(!readWholeFile(path).toLower().contains("fffd"), readWholeFile(path).constData());
    // The stray line is reported once, with the file's path in front, even though two objects read
    // the file.
    QCOMPARE(iniSettingsFormat::takeSkippedLines(),
             QStringList{"Settings file " + path + ": line 5 is no setting, skipped: selectThemeIndex 2"});
}

// Builds main with a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestIniSettings)
#include "tst_inisettings.moc"
