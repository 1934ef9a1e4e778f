#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardPictureFrame.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

// A picture with see-through corners and a half-clear band, so that what
// lies beneath it shows in the result.
QString writePicture(const QTemporaryDir &dir, const QString &name, const QColor &color)
{
    QImage picture(60, 40, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, 60, 40), 9, 9);
    painter.fillRect(QRect(0, 5, 60, 7), QColor(255, 255, 255, 90));
    painter.end();
    const QString path = dir.filePath(name);
    picture.save(path, "PNG");
    return path;
}

// The keyboard's page: its own sheet background and the picture frame with
// a 10 px margin, as the on-screen keyboard lays them out.
struct pictureSide {
    QWidget *page;
    QFrame *frame;
};

pictureSide addSide(QWidget *window, QHBoxLayout *row, QFrame *frame, const QString &name)
{
    auto *page = new QWidget(window);
    page->setObjectName(name);
    page->setAttribute(Qt::WA_StyledBackground);
    frame->setParent(page);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(frame);
    page->setFixedSize(140, 100);
    row->addWidget(page);
    return {page, frame};
}

void setBackground(const pictureSide &side, const QString &background)
{
    side.page->setStyleSheet(QStringLiteral("QWidget#%1{background-color: %2;}").arg(side.page->objectName(), background));
}

void setPicture(const pictureSide &side, const QString &path)
{
    side.frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(%1);}").arg(path));
}

QImage shown(QWidget *window)
{
    return window->windowHandle()->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_pictureframe : public QObject
{
    Q_OBJECT
private slots:
    void looksAsAPlainFrame();
    void keyboardPictureCornersShowWhatIsBeneath();
};

void tst_pictureframe::looksAsAPlainFrame()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString red = writePicture(dir, QStringLiteral("red.png"), QColor(200, 30, 30));
    const QString blue = writePicture(dir, QStringLiteral("blue.png"), QColor(30, 30, 200, 160));

    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.setStyleSheet(QStringLiteral("QWidget#window{background-color: rgb(20, 90, 20);}"));
    auto *row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const pictureSide plain = addSide(&window, row, new QFrame, QStringLiteral("plain"));
    const pictureSide cached = addSide(&window, row, new keyboardPictureFrame, QStringLiteral("cached"));
    // A light over the picture, repainted on its own as the caps are.
    auto *light = new QWidget(cached.page);
    light->setAttribute(Qt::WA_StyledBackground);
    light->setStyleSheet(QStringLiteral("background-color: rgba(250, 250, 0, 120);"));
    light->setGeometry(60, 55, 10, 10);

    auto compareSides = [&](const char *step) {
        const QImage image = shown(&window);
        QImage plainSide = image.copy(plain.page->geometry());
        QImage cachedSide = image.copy(cached.page->geometry());
        // The light is not on the plain side.
        QPainter painter(&plainSide);
        painter.fillRect(light->geometry(), cachedSide.pixel(light->geometry().center()));
        painter.end();
        QVERIFY2(plainSide == cachedSide, step);
    };

    for (const pictureSide &side : {plain, cached}) {
        setBackground(side, QStringLiteral("rgb(249, 249, 249)"));
        setPicture(side, red);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    QVERIFY(cached.frame->testAttribute(Qt::WA_OpaquePaintEvent));
    compareSides("first paint");

    // Only the light's area repainted: the picture beneath is copied.
    light->setStyleSheet(QStringLiteral("background-color: rgba(0, 250, 250, 200);"));
    light->update();
    QTest::qWait(50);
    compareSides("light repainted");

    // Another picture, then another background beneath the picture.
    setPicture(plain, blue);
    setPicture(cached, blue);
    QTest::qWait(50);
    QVERIFY(cached.frame->testAttribute(Qt::WA_OpaquePaintEvent));
    compareSides("new picture");
    setBackground(plain, QStringLiteral("rgb(40, 40, 40)"));
    setBackground(cached, QStringLiteral("rgb(40, 40, 40)"));
    QTest::qWait(50);
    compareSides("new background");

    // A page of another size stretches the picture anew.
    plain.page->setFixedSize(120, 90);
    cached.page->setFixedSize(120, 90);
    QTest::qWait(50);
    compareSides("new size");
}

void tst_pictureframe::keyboardPictureCornersShowWhatIsBeneath()
{
    // The model's picture has clear rounded corners and the page a clear
    // margin round it: what lies beneath the page shows in both.
    QWidget beneath;
    beneath.setObjectName(QStringLiteral("beneath"));
    beneath.setStyleSheet(QStringLiteral("QWidget#beneath{background-color: rgb(200, 210, 220);}"));
    beneath.setAttribute(Qt::WA_StyledBackground);
    keyboardPage page(&beneath);
    page.setModel(QStringLiteral("VR43RGB"));
    beneath.resize(page.size());
    beneath.show();
    QVERIFY(QTest::qWaitForWindowExposed(&beneath));
    QTest::qWait(50);
    auto *frame = page.findChild<QFrame *>(QStringLiteral("frame"));
    QVERIFY(frame);
    QVERIFY(frame->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(page.testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage image = shown(&beneath);
    const QColor background(200, 210, 220);
    QCOMPARE(QColor(image.pixel(2, 2)), background);
    QCOMPARE(QColor(image.pixel(frame->geometry().topLeft())), background);
    QCOMPARE(QColor(image.pixel(frame->geometry().bottomRight())), background);
}

QTEST_MAIN(tst_pictureframe)
#include "tst_pictureframe.moc"
