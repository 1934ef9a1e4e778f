#include "e2eProgram.h"

#include <QtTest>

// The program as a user starts it: its window comes up without the OpenGL
// driver, which nothing in it draws with and which costs tens of
// milliseconds at the first window.
class TestRasterWindow : public QObject
{
    Q_OBJECT
private slots:
    void windowWithoutOpenGl();
};

void TestRasterWindow::windowWithoutOpenGl()
{
    E2eProgram e2e("keyboard:VR43RGB,mouse:MQ70");
    QVERIFY(e2e.isValid());
    QVERIFY(e2e.start());
    QVERIFY(!e2e.window().isEmpty());
    const QByteArray maps = readWholeFile(QString("/proc/%1/maps").arg(e2e.process.processId()));
    QVERIFY(maps.contains("libQt5Widgets"));
    QVERIFY2(!maps.contains("xcbglintegrations"), "the window loaded the OpenGL integration");
    QVERIFY(!maps.contains("_dri.so"));
    const QByteArray quit = e2e.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

QTEST_GUILESS_MAIN(TestRasterWindow)
#include "tst_rasterwindow.moc"
