// The emulator's report log: one whole line per report, in the order the
// reports were recorded, written as each report is recorded.
#include "tests/emulator/HidEmuRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_reportlog : public QObject
{
    Q_OBJECT
private slots:
    void everyReportOneLine();
};

void tst_reportlog::everyReportOneLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hid.log"));
    HidEmuRecorder recorder;
    QVERIFY(recorder.setLogFile(path));

    // Two writers at once, as the transports of two devices; reports of
    // every length up to more than a report, every byte value.
    const int perWriter = 300;
    auto writer = [&](int device, char direction) {
        for (int i = 0; i < perWriter; ++i) {
            QByteArray bytes;
            for (int k = 0; k < i % 70; ++k)
                bytes.append(static_cast<char>((i * 7 + k * 13 + device) & 0xFF));
            recorder.record(device, 2, direction, bytes);
        }
    };
    std::thread first(writer, 0, 'W');
    std::thread second(writer, 12, 'R');
    first.join();
    second.join();

    // Each line is on disk as soon as its report is recorded.
    const QList<HidEmuRecord> records = recorder.records();
    QCOMPARE(records.size(), 2 * perWriter);
    QList<QByteArray> lines = fileBytes(path).split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.size(), records.size());
    for (int i = 0; i < records.size(); ++i) {
        const HidEmuRecord &r = records.at(i);
        const QByteArray expected = QByteArray::number(r.ms) + ' ' + QByteArray::number(r.device) + ' '
                                    + r.direction + ' ' + r.bytes.toHex();
        QCOMPARE(lines.at(i), expected);
        QCOMPARE(r.bytes.size(), 64);
    }
    QCOMPARE(HidEmuRecorder::logLine(1234567890123, 3, 'W', QByteArray("\x01\xff", 2)),
             QByteArray("1234567890123 3 W 01ff") + QByteArray(124, '0') + '\n');
}

QTEST_GUILESS_MAIN(tst_reportlog)
#include "tst_reportlog.moc"
