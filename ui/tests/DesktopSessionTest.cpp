// The platform the game chooses for itself before Qt starts, session by session.
#include "DesktopSession.h"

#include <QtTest>

using namespace zellan;

class DesktopSessionTest : public QObject {
    Q_OBJECT

private slots:
    // The player's QT_QPA_PLATFORM is kept; a Wayland session goes to X11 under GNOME
    // where Qt does not draw GNOME's title bars, and where Qt's Wayland plugin is
    // missing, if it has an X display; every other session is left to Qt.
    void ChoosesPlatform_data() {
        QTest::addColumn<QString>("platformSet");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("currentDesktop");
        QTest::addColumn<bool>("x11Display");
        QTest::addColumn<bool>("waylandPlugin");
        QTest::addColumn<bool>("gnomeTitleBars");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("GNOME on Wayland") << "" << "wayland" << "GNOME" << true << true << false << "xcb";
        QTest::newRow("GNOME on Wayland, GNOME's title bars") << "" << "wayland" << "GNOME" << true << true << true << "";
        QTest::newRow("GNOME on Wayland, GNOME's title bars, no plugin")
            << "" << "wayland" << "GNOME" << true << false << true << "xcb";
        QTest::newRow("Ubuntu's GNOME on Wayland") << "" << "wayland" << "ubuntu:GNOME" << true << true << false << "xcb";
        QTest::newRow("GNOME on Wayland, player's wayland") << "wayland" << "wayland" << "GNOME" << true << true << false << "";
        QTest::newRow("GNOME on Wayland without XWayland") << "" << "wayland" << "GNOME" << false << true << false << "";
        QTest::newRow("KDE on Wayland") << "" << "wayland" << "KDE" << true << true << false << "";
        QTest::newRow("KDE on Wayland without the plugin") << "" << "wayland" << "KDE" << true << false << false << "xcb";
        QTest::newRow("KDE on Wayland, player's xcb") << "xcb" << "wayland" << "KDE" << true << true << false << "";
        QTest::newRow("GNOME on X11") << "" << "x11" << "GNOME" << true << true << false << "";
        QTest::newRow("no session type") << "" << "" << "" << true << false << false << "";
    }
    void ChoosesPlatform() {
        QFETCH(QString, platformSet);
        QFETCH(QString, sessionType);
        QFETCH(QString, currentDesktop);
        QFETCH(bool, x11Display);
        QFETCH(bool, waylandPlugin);
        QFETCH(bool, gnomeTitleBars);
        QFETCH(QString, chosen);
        const SessionFacts facts{platformSet.toStdString(), sessionType.toStdString(), currentDesktop.toStdString(),
                                 x11Display, waylandPlugin, gnomeTitleBars};
        QCOMPARE(QString::fromStdString(ChoosePlatform(facts)), chosen);
    }
};

QTEST_APPLESS_MAIN(DesktopSessionTest)
#include "DesktopSessionTest.moc"
