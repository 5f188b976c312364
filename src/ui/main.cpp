#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setObjectName("mdi_tesk");
    frame.setWindowTitle("Glintmark v1.2");
    frame.resize(711, 518);
    frame.show();
    return app.exec();
}
