#include "app/DDataManager.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    DDataManager::getInstance();
    QLabel window(QStringLiteral("BRAXOLT"));
    window.resize(400, 200);
    window.show();
    return app.exec();
}
