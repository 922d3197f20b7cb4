// The baseline: one frameless window with one label. With --gl it sets the attribute that
// any program hosting Qt WebEngine in-process must set before its application object.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--gl") == 0)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.resize(678, 387);
    QLabel label(QStringLiteral("Правила дорожного движения"), &window);
    label.move(96, 24);
    window.show();
    return app.exec();
}
