// The floor of the start-up benchmark: about the least a Qt Widgets program showing a
// window like zellan's can do. A menu bar with three menus, a 610 x 448 JPEG, 64 small
// GIF labels and five buttons, built the way zellan is built.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&Game", "&Option", "&Help"}) window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    auto* client = new QLabel;
    client->setPixmap(QPixmap(QStringLiteral(":/floor/floor.jpg")));
    client->setFixedSize(610, 448);
    window.setCentralWidget(client);
    const QPixmap disc(QStringLiteral(":/floor/black.gif"));
    for (int i = 0; i < 64; ++i) {
        auto* square = new QLabel(client);
        square->setPixmap(disc);
        square->setGeometry(37 + 48 * (i % 8), 35 + 48 * (i / 8), 45, 45);
    }
    for (int i = 0; i < 5; ++i) (new QPushButton(QStringLiteral("Button"), client))->setGeometry(480, 264 + 32 * i, 113, 25);
    window.show();
    return app.exec();
}
