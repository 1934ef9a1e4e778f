#include "keyfunction/keyPageFixture.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

// Rebuilds the list of assigned keys for a profile with 100 assigned keys
// and prints the time of one rebuild.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KeyPageFixture f;
    QMap<int, QString> names;
    for (int key = 4; key < 104; ++key) {
        names.insert(key, QString("K%1").arg(key));
        const QByteArray code = QByteArray::number(key);
        f.addItem(code.constData(), "K", "0", "5");
    }
    DCustomEventListPage page;
    const int runs = 20;
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < runs; ++n) {
        page.loadCustomEventList(&f.xml, f.profilePath, 1, names);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("custom event list rebuild, 100 keys: %.2f ms\n", timer.nsecsElapsed() / 1e6 / runs);
    return 0;
}
