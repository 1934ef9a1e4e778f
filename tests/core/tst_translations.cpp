// Every text the program shows through its translations is in each
// language's catalogue, translated: a text added to the code without one
// reaches a Japanese or Arabic user in English.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Entry
{
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// (context, source) of each message of a .ts file, with its translation;
// false when the file does not read as one.
bool readCatalogue(const QString &path, QMap<QPair<QString, QString>, Entry> *entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("context")) {
            context.clear();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms are kept in <numerusform> children.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries->insert({context, source}, entry);
        }
    }
    return !xml.hasError();
}

// How often each placeholder %1 to %99 (or its localised form %L1) stands
// in a text, by number: what QString::arg fills in.
QMap<int, int> placeholders(const QString &text)
{
    QMap<int, int> counts;
    static const QRegularExpression placeholder(QStringLiteral("%L?([0-9]{1,2})"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const int number = it.next().captured(1).toInt();
        if (number > 0)
            ++counts[number];
    }
    return counts;
}

QString placeholderList(const QMap<int, int> &counts)
{
    QStringList list;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        list << QLatin1Char('%') + QString::number(it.key()) + QLatin1Char('x') + QString::number(it.value());
    return list.isEmpty() ? QStringLiteral("none") : list.join(QLatin1Char(' '));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void placeholdersAsInTheSource_data();
    void placeholdersAsInTheSource();

private:
    QTemporaryDir m_work;
    QMap<QPair<QString, QString>, Entry> m_texts;
};

void TestTranslations::initTestCase()
{
    // The texts of the code now, collected as scripts/update-translations.sh
    // collects them for the catalogues.
    const QString collected = m_work.filePath("collected.ts");
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(BRAXOLT_SOURCE_DIR));
    lupdate.start(QStringLiteral(BRAXOLT_LUPDATE),
                  {"-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h,ui", "-I",
                   QStringLiteral(BRAXOLT_SOURCE_DIR), "-source-language", "en", "app", "widgets", "device", "config",
                   "ui", "platform", "-ts", collected});
    QVERIFY2(lupdate.waitForFinished(60000) && lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    QVERIFY(readCatalogue(collected, &m_texts));
    QVERIFY(m_texts.size() > 100);
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    const QDir folder(QStringLiteral(BRAXOLT_SOURCE_DIR "/translations"));
    for (const QString &name : folder.entryList({"*.ts"}, QDir::Files))
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestTranslations::placeholdersAsInTheSource_data()
{
    everyTextTranslated_data();
}

// A translation that drops a placeholder loses what arg() fills in (the
// path of a file that could not be saved); one that adds or doubles one
// shows the next argument in its place, or a bare "%2".
void TestTranslations::placeholdersAsInTheSource()
{
    QFETCH(QString, catalogue);
    QMap<QPair<QString, QString>, Entry> entries;
    QVERIFY(readCatalogue(catalogue, &entries));
    QStringList wrong;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it->translation.isEmpty())
            continue;
        const QMap<int, int> wanted = placeholders(it.key().second);
        const QMap<int, int> found = placeholders(it->translation);
        if (found != wanted)
            wrong << QStringLiteral("%1: \"%2\" holds %3 where its source \"%4\" holds %5")
                         .arg(it.key().first, it->translation, placeholderList(found), it.key().second,
                              placeholderList(wanted));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1 texts with other placeholders than their source: %2")
                                             .arg(wrong.size())
                                             .arg(wrong.join(" | "))));
}

void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, catalogue);
    QMap<QPair<QString, QString>, Entry> entries;
    QVERIFY(readCatalogue(catalogue, &entries));
    QStringList missing;
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        const auto found = entries.constFind(it.key());
        if (found == entries.cend() || found->translation.trimmed().isEmpty() || !found->type.isEmpty())
            missing << it.key().first + ": " + it.key().second;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QString("%1 of %2 texts not translated, the first: %3")
                                               .arg(missing.size())
                                               .arg(m_texts.size())
                                               .arg(missing.mid(0, 5).join(" | "))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
