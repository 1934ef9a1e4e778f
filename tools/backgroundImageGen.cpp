// Draws the theme background pictures that the main window lays under its
// title bar and page area when the background-image option is on:
//   backgroundImageGen <out folder>
// writes bgImageTitle_<Theme>.png and bgImageMain_<Theme>.png for the five
// themes, coloured from the themes' own files.
#include "config/DDataManager.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cstdio>

namespace {

QImage titlePicture(const themeColorInfo &t)
{
    QImage image(1920, 45, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 45, 0, 0);
    g.setColorAt(0, themeColorInfo::colourOf(t.MainWidgetTitleColorStart));
    g.setColorAt(1, themeColorInfo::colourOf(t.MainWidgetTitleColorStop));
    p.fillRect(image.rect(), g);
    // A thin accent line along the bottom edge.
    p.fillRect(QRect(0, 43, 1920, 2), themeColorInfo::colourOf(t.AllThemeColor).darker(160));
    return image;
}

QImage mainPicture(const themeColorInfo &t)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = themeColorInfo::colourOf(t.MainWidgetBgColor);
    p.fillRect(image.rect(), base);
    QRadialGradient glow(QPointF(1500, 900), 1100);
    QColor accent = themeColorInfo::colourOf(t.AllThemeColor);
    accent.setAlpha(55);
    glow.setColorAt(0, accent);
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(image.rect(), glow);
    // Faint diagonal lines give the surface some texture.
    QColor line = base.lighter(118);
    line.setAlpha(60);
    p.setPen(QPen(line, 1));
    for (int x = -1080; x < 1920; x += 24)
        p.drawLine(x, 1080, x + 1080, 0);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: backgroundImageGen <out folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    for (int i = 0; i < 5; ++i) {
        const themeColorInfo theme = DDataManager::readThemeFile(DDataManager::themeFilePath(i, false, QString()), false);
        if (!titlePicture(theme).save(out + QStringLiteral("/bgImageTitle_%1.png").arg(DDataManager::themeName(i)))
            || !mainPicture(theme).save(out + QStringLiteral("/bgImageMain_%1.png").arg(DDataManager::themeName(i))))
            return 1;
    }
    return 0;
}
