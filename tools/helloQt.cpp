// The smallest Qt widgets program: the yardstick the start-up benchmark
// measures the program against (scripts/bench/startup.sh).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
    window.resize(400, 200);
    window.show();
    return app.exec();
}
