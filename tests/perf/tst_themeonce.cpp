// The main window's theme: in place from the start, and a theme applied
// again with nothing to change leaves the frames above every page alone
// (setting their sheets again polishes every page anew).
#include "config/DDataManager.h"
#include "platform/FakeDeviceNotifier.h"
#include "tests/emulator/HidEmuBackend.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QFrame>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Counts the style changes a widget is told of.
class styleChangeCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

} // namespace

class tst_themeonce : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameThemeAgainSetsNothing();

private:
    QTemporaryDir m_home;
    HidEmuBackend m_backend;
};

void tst_themeonce::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    HidBackend::setInstance(&m_backend);
}

void tst_themeonce::sameThemeAgainSetsNothing()
{
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    DDataManager *dm = DDataManager::getInstance();
    dm->setBgImageUsing(false);
    dm->loadThemeConfig(0);
    auto *bg = window.findChild<QFrame *>("frame_Bg");
    auto *main = window.findChild<QFrame *>("frame_Main");
    auto *title = window.findChild<QFrame *>("frame_Title");
    QVERIFY(bg && main && title);
    QCOMPARE(bg->styleSheet(),
             QString("QFrame#frame_Bg{border: none; border:1px solid rgb(20,20,20);background-color: rgb(30,30,30);}"));
    QCOMPARE(main->styleSheet(), QString("QFrame#frame_Main{background-color:rgb(30,30,30);}"));
    const QString titleSheet = title->styleSheet();

    styleChangeCounter counter;
    for (QWidget *w : {static_cast<QWidget *>(bg), static_cast<QWidget *>(main), static_cast<QWidget *>(title)})
        w->installEventFilter(&counter);
    window.applyTheme(0);
    QCOMPARE(counter.count, 0);
    QCOMPARE(title->styleSheet(), titleSheet);

    // Another theme still reaches every frame.
    dm->loadThemeConfig(2);
    window.applyTheme(2);
    QVERIFY(counter.count >= 3);
    QVERIFY(title->styleSheet() != titleSheet);
    QVERIFY(bg->styleSheet() != QString("QFrame#frame_Bg{border: none; border:1px solid rgb(20,20,20);background-color: rgb(30,30,30);}"));
    dm->loadThemeConfig(0);
}

QTEST_MAIN(tst_themeonce)
#include "tst_themeonce.moc"
