#include "RunningCopy.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <sys/stat.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zellan {

namespace {

const QString kPath = QStringLiteral("/org/zellan/zellan");
const QString kInterface = QStringLiteral("org.freedesktop.Application");
const QString kStartupIdKey = QStringLiteral("desktop-startup-id");
const QString kActivationTokenKey = QStringLiteral("activation-token");

// The name of the copy holding the journal in the current folder (the file Journal
// opens by default), or empty when there is no such file.
QString BusName() {
    struct stat file {};
    if (stat("moves.mdb", &file) != 0) return {};
    return QStringLiteral("org.zellan.zellan.Journal_%1_%2")
        .arg(static_cast<qulonglong>(file.st_dev), 0, 16)
        .arg(static_cast<qulonglong>(file.st_ino), 0, 16);
}

// X11: the window manager decides whether a window may come to the front by the time
// of the user's action that asked for it (focus stealing prevention). For a start from
// the menu that is the time the desktop wrote into the startup id ("..._TIME<n>").
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    XcbReply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

quint32 UserTimeOf(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0) return 0;
    bool ok = false;
    const quint32 time = startupId.mid(at + 5).toUInt(&ok);
    return ok ? time : 0;
}

// The X server's time now: that of a change to a property of a window of our own, on a
// connection of our own (Qt reads the events of its connection on a thread of its
// own). 0 when the server cannot be reached.
quint32 ServerTimeNow() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    quint32 time = 0;
    if (xcb_connection_has_error(connection) == 0) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_window_t window = xcb_generate_id(connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, 0, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(connection);
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
            const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (changed) time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            std::free(event);
            if (changed) break;
        }
    }
    xcb_disconnect(connection);
    return time;
}

// _NET_ACTIVE_WINDOW from an application (source 1), at the user's time.
void RequestActivation(xcb_connection_t* connection, xcb_window_t window, quint32 time) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;
    event.data.data32[1] = time;
    xcb_send_event(connection, 0, RootOf(connection, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
}

// The startup notification message "remove: ID=...", which ends the launch feedback
// (a busy pointer, a starting entry in a task bar) of the start with that id: sent to
// the root in pieces of 20 bytes, the first as _NET_STARTUP_INFO_BEGIN.
void EndLaunchFeedback(xcb_connection_t* connection, xcb_window_t window, const QByteArray& startupId) {
    QByteArray quoted = startupId;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    const QByteArray message = "remove: ID=\"" + quoted + "\"";
    const xcb_window_t root = RootOf(connection, window);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = root;
    event.type = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    const qsizetype length = message.size() + 1;  // with its closing NUL
    for (qsizetype sent = 0; sent < length; sent += 20) {
        std::memset(event.data.data8, 0, sizeof event.data.data8);
        std::memcpy(event.data.data8, message.constData() + sent, std::min<qsizetype>(20, length - sent));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
        event.type = more;
    }
}

// Puts the Wayland activation token of a launch where Qt takes it from when a window
// is activated: KDE gives it as such, GNOME as the startup id.
void PutActivationToken(const QVariantMap& launchData) {
    QString token = launchData.value(kActivationTokenKey).toString();
    if (token.isEmpty()) token = launchData.value(kStartupIdKey).toString();
    if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
}

}  // namespace

QVariantMap RunningCopy::LaunchData() {
    QVariantMap data;
    if (const QByteArray id = qgetenv("DESKTOP_STARTUP_ID"); !id.isEmpty())
        data.insert(kStartupIdKey, QString::fromUtf8(id));
    if (const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        data.insert(kActivationTokenKey, QString::fromUtf8(token));
    return data;
}

void RunningCopy::HandOnLaunchToken(const QVariantMap& launchData) {
    if (QGuiApplication::platformName() != QStringLiteral("wayland") || qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"))
        return;
    PutActivationToken(launchData);
}

RunningCopy::Answer RunningCopy::BringToFront(const QVariantMap& launchData) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString name = BusName();
    if (!bus.isConnected() || name.isEmpty()) return Answer::None;
    QDBusMessage call = QDBusMessage::createMethodCall(name, kPath, kInterface, QStringLiteral("Activate"));
    call << launchData;
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage) return Answer::Fronted;
    const QString error = reply.errorName();
    if (error == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") ||
        error == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return Answer::NotYet;
    return Answer::None;
}

void RunningCopy::AnswerOnceShown(QWidget& window) {
    if (QWindow* handle = window.windowHandle()) handle->installEventFilter(new RunningCopy(window));
}

RunningCopy::RunningCopy(QWidget& window) : QObject(&window), window_(window) {}

// The window paints itself while it handles its first expose; the name is taken right
// after, once the event loop is back.
bool RunningCopy::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &RunningCopy::Register);
    }
    return false;
}

void RunningCopy::Register() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString name = BusName();
    if (!bus.isConnected() || name.isEmpty()) return;
    bus.registerObject(kPath, this, QDBusConnection::ExportScriptableSlots);
    // Asked without waiting for the answer: the game never waits on the bus. A name
    // already taken (by a copy whose journal file was removed and whose inode came
    // back) leaves this copy without one, which only costs a later copy its raise.
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << name << 4u;  // DBUS_NAME_FLAG_DO_NOT_QUEUE
    bus.send(request);
}

void RunningCopy::Activate(const QVariantMap& platformData) {
    // A message the window shows is drawn inside it and keeps the keyboard.
    if (window_.isMinimized()) window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.raise();

    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    const QByteArray startupId = platformData.value(kStartupIdKey).toString().toUtf8();
    if (x11 != nullptr) {
        xcb_connection_t* connection = x11->connection();
        const auto window = static_cast<xcb_window_t>(window_.winId());
        // A launch that gave no time (KDE on Wayland gives a Wayland token alone, a
        // terminal gives nothing) happened a moment ago, after whatever the player did
        // in the window now active: its time is now.
        quint32 time = UserTimeOf(startupId);
        if (time == 0) time = ServerTimeNow();
        if (time != 0)
            RequestActivation(connection, window, time);
        else
            window_.activateWindow();
        if (!startupId.isEmpty()) EndLaunchFeedback(connection, window, startupId);
        xcb_flush(connection);
        return;
    }
    // Wayland: Qt activates with the token it finds in the environment, and takes it out.
    PutActivationToken(platformData);
    window_.activateWindow();
}

}  // namespace zellan
