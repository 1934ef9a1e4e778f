/*
 * Checks LogCollectClass's file names and line format, its appending across instances, and what it
 * does when its folder cannot be written or logging is off. Dates are written without zero
 * padding, times with it, and the text follows "__" and ends in a newline. setClock supplies the
 * time for each line, so a test can move it across midnight. openLogFile returns 0 on success and
 * takes a second argument of 1 to log and 0 to write nothing.
 */
#include "config/LogCollectClass.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestLogCollect : public QObject
{
    Q_OBJECT
private slots:
    void fileName_data();
    void fileName();
    void lineFormat_data();
    void lineFormat();
    void appendsAcrossRunsAndKeepsStartDay();
    void unwritableFolder();
    void disabledWritesNothing();
};

void TestLogCollect::fileName_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::newRow("single digits") << QDate(2021, 4, 7) << "2021-4-7_Log.txt";
    QTest::newRow("double digits") << QDate(2021, 12, 25) << "2021-12-25_Log.txt";
}

void TestLogCollect::fileName()
{
    QFETCH(QDate, date);
    QFETCH(QString, name);
    // Month and day are not zero-padded: 7 April 2021 gives "2021-4-7".
    QCOMPARE(LogCollectClass::fileNameFor(date), name);
}

void TestLogCollect::lineFormat_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("padded time") << QDateTime(QDate(2021, 4, 7), QTime(9, 5, 3))
                                 << QByteArray("2021-4-7 09:05:03__hello\n");
    QTest::newRow("two-digit fields") << QDateTime(QDate(2021, 11, 30), QTime(23, 59, 10))
                                      << QByteArray("2021-11-30 23:59:10__hello\n");
    QTest::newRow("midnight") << QDateTime(QDate(2022, 1, 1), QTime(0, 0, 0))
                              << QByteArray("2022-1-1 00:00:00__hello\n");
}

void TestLogCollect::lineFormat()
{
    QFETCH(QDateTime, when);
    QFETCH(QByteArray, line);
    QCOMPARE(LogCollectClass::lineFor(when, "hello"), line);
}

void TestLogCollect::appendsAcrossRunsAndKeepsStartDay()
{
    QTemporaryDir dir;
    QDateTime now(QDate(2021, 4, 7), QTime(23, 59, 0));
    // Captures now by reference, so setting now later changes the time of every following line.
    auto clock = [&] { return now; };
    {
        LogCollectClass log;
        log.setClock(clock);
        QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
        log.writeLogLine("first run");
    }
    LogCollectClass log;
    log.setClock(clock);
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    log.writeLogLine("second run");
    // After midnight the lines take the new date but still go to the file named after the start
    // day.
    now = QDateTime(QDate(2021, 4, 8), QTime(0, 1, 0));
    log.writeLogLine("after midnight");

    // The file sits inside the folder (not beside it) and is named after the start day.
    QFile file(dir.path() + "/2021-4-7_Log.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("2021-4-7 23:59:00__first run\n"
                                        "2021-4-7 23:59:00__second run\n"
                                        "2021-4-8 00:01:00__after midnight\n"));
    QVERIFY(!QFile::exists(dir.path() + "/2021-4-8_Log.txt"));
}

void TestLogCollect::unwritableFolder()
{
    LogCollectClass log;
    // A folder that cannot be made gives 201.
    QCOMPARE(log.openLogFile("/nonexistent-folder/for/log", 1), 201);
    // After the failed open, writing a line is ignored.
    log.writeLogLine("dropped"); // must not crash
}

void TestLogCollect::disabledWritesNothing()
{
    QTemporaryDir dir;
    LogCollectClass log;
    // A second argument of 0 still opens successfully and returns 0.
    QCOMPARE(log.openLogFile(QFile::encodeName(dir.path()).constData(), 0), 0);
    log.writeLogLine("nothing");
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

QTEST_APPLESS_MAIN(TestLogCollect)
#include "tst_logcollect.moc"
