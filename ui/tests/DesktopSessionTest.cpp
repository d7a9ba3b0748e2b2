// The platform the game chooses for itself before Qt starts, session by session.
#include "DesktopSession.h"

#include <QtTest>

using namespace zellan;

class DesktopSessionTest : public QObject {
    Q_OBJECT

private slots:
    // The player's QT_QPA_PLATFORM is kept; a Wayland session goes to X11 under GNOME
    // and where Qt's Wayland plugin is missing, if it has an X display; every other
    // session is left to Qt.
    void ChoosesPlatform_data() {
        QTest::addColumn<QString>("platformSet");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("currentDesktop");
        QTest::addColumn<bool>("x11Display");
        QTest::addColumn<bool>("waylandPlugin");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("GNOME on Wayland") << "" << "wayland" << "GNOME" << true << true << "xcb";
        QTest::newRow("Ubuntu's GNOME on Wayland") << "" << "wayland" << "ubuntu:GNOME" << true << true << "xcb";
        QTest::newRow("GNOME on Wayland, player's wayland") << "wayland" << "wayland" << "GNOME" << true << true << "";
        QTest::newRow("GNOME on Wayland without XWayland") << "" << "wayland" << "GNOME" << false << true << "";
        QTest::newRow("KDE on Wayland") << "" << "wayland" << "KDE" << true << true << "";
        QTest::newRow("KDE on Wayland without the plugin") << "" << "wayland" << "KDE" << true << false << "xcb";
        QTest::newRow("KDE on Wayland, player's xcb") << "xcb" << "wayland" << "KDE" << true << true << "";
        QTest::newRow("GNOME on X11") << "" << "x11" << "GNOME" << true << true << "";
        QTest::newRow("no session type") << "" << "" << "" << true << false << "";
    }
    void ChoosesPlatform() {
        QFETCH(QString, platformSet);
        QFETCH(QString, sessionType);
        QFETCH(QString, currentDesktop);
        QFETCH(bool, x11Display);
        QFETCH(bool, waylandPlugin);
        QFETCH(QString, chosen);
        const SessionFacts facts{platformSet.toStdString(), sessionType.toStdString(), currentDesktop.toStdString(),
                                 x11Display, waylandPlugin};
        QCOMPARE(QString::fromStdString(ChoosePlatform(facts)), chosen);
    }
};

QTEST_APPLESS_MAIN(DesktopSessionTest)
#include "DesktopSessionTest.moc"
