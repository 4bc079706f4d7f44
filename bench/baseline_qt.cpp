// The floor for a Qt window: a bare QWidget of the exercise window's size with one label.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(514, 558);
    QLabel label(QStringLiteral("Der Turm von Hanoi"), &window);
    window.show();
    return app.exec();
}
