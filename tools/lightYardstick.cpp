// The yardstick of the light synchronize benchmark (scripts/bench/lightsync.sh):
// the least a Qt widget spends showing the keyboard's lights as the lighting
// view does, every 30 ms. It repaints the same area with about the same
// pixels, and nothing else: the picture copied, then the 104 caps and the 45
// segments of the side light's ring filled with translucent colours, with no
// child widgets, no effect and no stream. Its CPU beside the program's tells
// how much of the program's figure any way of painting the view would cost
// on the machine at hand.
#include <QApplication>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

// The keyboard picture and the lights as the program shows a full-size
// keyboard at its first window size.
constexpr int pictureWidth = 712;
constexpr int pictureHeight = 250;
constexpr int caps = 104;
constexpr int segments = 45;

class lightYardstick : public QWidget
{
public:
    lightYardstick()
    {
        m_picture = QImage(pictureWidth, pictureHeight, QImage::Format_RGB32);
        QPainter painter(&m_picture);
        QLinearGradient shade(0, 0, pictureWidth, pictureHeight);
        shade.setColorAt(0, Qt::darkGray);
        shade.setColorAt(1, Qt::black);
        painter.fillRect(m_picture.rect(), shade);
        painter.end();
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(pictureWidth, pictureHeight);
        connect(&m_refresh, &QTimer::timeout, this, [this] {
            ++m_frame;
            update();
        });
        m_refresh.start(30);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), m_picture, event->rect());
        // Caps of 27 x 30, 22 to a row in five rows, a hue wave across them.
        for (int i = 0; i < caps; ++i)
            painter.fillRect(QRect(20 + (i % 22) * 31, 20 + (i / 22) * 36, 27, 30), colour(i * 12));
        // The ring: segments of 46 x 10 along the top and bottom edges, 10 x 46
        // along the sides.
        for (int i = 0; i < segments; ++i) {
            const int along = i % 15;
            const QRect place = i < 15 ? QRect(along * 47, 0, 46, 10)
                : i < 30           ? QRect(along * 47, pictureHeight - 10, 46, 10)
                                   : QRect(along < 8 ? 0 : pictureWidth - 10, 12 + (along % 4) * 47, 10, 46);
            painter.fillRect(place, colour(i * 8));
        }
    }

private:
    QColor colour(int phase) const { return QColor::fromHsv((m_frame * 6 + phase) % 360, 255, 255, 180); }

    QImage m_picture;
    QTimer m_refresh;
    int m_frame = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    lightYardstick view;
    view.show();
    return app.exec();
}
