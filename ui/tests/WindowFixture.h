// The main window as the program builds it, with a real journal in a folder of its own
// that is the current folder while the window lives, so its moves.mdb is thrown away
// with it. Helpers read back what the window shows. Every message the window brings
// up is watched (MessageWatch): a test declares the messages it expects, and any other
// message, or any modal window, fails the test at once instead of waiting for someone
// to answer it.
#pragma once

#include "Journal.h"
#include "MessagePanel.h"
#include "frmMain.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QMetaType>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace zellan {

// RunEventLoop's status when a window came up that the test did not expect.
inline constexpr int UnexpectedWindowStatus = 98;
// True while RunEventLoop runs the application's event loop.
inline bool EventLoopRunning = false;

// Runs `start` inside the application's own event loop and returns the loop's exit
// status; gives up with 99 after ten seconds, and ends with UnexpectedWindowStatus as
// soon as a window nobody expected comes up.
template <typename Start>
int RunEventLoop(Start start) {
    QObject scope;
    QTimer::singleShot(0, &scope, start);
    QTimer::singleShot(10000, &scope, [] { QCoreApplication::exit(99); });
    EventLoopRunning = true;
    const int status = QCoreApplication::exec();
    EventLoopRunning = false;
    return status;
}

// What a message showed.
struct ShownMessage {
    QString title;
    QString text;
    Icon icon = Icon::None;
    const QWidget* window = nullptr;  // the window it was shown in; only compared, never used

    // "title: text (icon)", as a failure prints it.
    QString Line() const {
        const char* names[] = {"no icon", "information", "warning", "critical"};
        const int index = static_cast<int>(icon);
        return QStringLiteral("%1: %2 (%3)")
            .arg(title, text, QLatin1String(index >= 0 && index < 4 ? names[index] : "other icon"));
    }
};

inline QStringList Lines(const QList<ShownMessage>& messages) {
    QStringList lines;
    for (const ShownMessage& message : messages) lines << message.Line();
    return lines;
}

// Watches every message and every window the application shows. A message whose title
// and text are the next ones declared with Expect is handed to the answer declared with
// it, if any, and then answered with OK, as soon as it is up. Any other message, and
// any modal window, is recorded as a failure of the running test that names it, is
// closed at once, and ends a running RunEventLoop with UnexpectedWindowStatus; the test
// then goes on without it. Every message that came up is kept in `seen`, in order.
class MessageWatch : public QObject {
public:
    MessageWatch() { QCoreApplication::instance()->installEventFilter(this); }

    // What a test does with an expected message while it is up, before its OK is
    // pressed: read it, type into it.
    using Answer = std::function<void(MessagePanel&)>;

    void Expect(const QString& title, const QString& text, Answer answer = {}) {
        expected_.append({title, text, std::move(answer)});
    }
    // The declared messages that have not come up yet, as "title: text".
    QStringList Awaited() const {
        QStringList awaited;
        for (const Expected& message : expected_) awaited << message.title + QStringLiteral(": ") + message.text;
        return awaited;
    }

    QList<ShownMessage> seen;

protected:
    // A message is shown inside its window, which a test may never show: it is seen when
    // it is shown to its parent.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        if (event->type() == QEvent::ShowToParent) {
            if (auto* message = qobject_cast<MessagePanel*>(watched)) Met(*message);
        } else if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->isModal()) Unexpected(window, QStringLiteral("modal %1 \"%2\"").arg(
                QLatin1String(window->metaObject()->className()), window->windowTitle()));
        }
        return false;
    }

private:
    void Met(MessagePanel& message) {
        seen.append({message.title(), message.text(), message.icon(), message.window()});
        if (!expected_.isEmpty() && expected_.first().title == message.title() &&
            expected_.first().text == message.text()) {
            Answer answer = expected_.takeFirst().answer;
            // Answered from within the message's own event loop, which is not running yet.
            QTimer::singleShot(0, message.okButton(), [&message, answer] {
                if (answer) answer(message);
                message.okButton()->click();
            });
            return;
        }
        Unexpected(&message, QStringLiteral("message \"%1\": \"%2\"").arg(message.title(), message.text()));
    }

    void Unexpected(QWidget* shown, const QString& name) {
        QString failure = QStringLiteral("A %1 came up that the test did not expect").arg(name);
        if (!expected_.isEmpty()) failure += QStringLiteral("; the next message expected is \"%1\"").arg(Awaited().first());
        QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
        QPointer<QWidget> unexpected = shown;
        QTimer::singleShot(0, shown, [unexpected] {
            if (auto* message = qobject_cast<MessagePanel*>(unexpected.data())) message->okButton()->click();
            else if (auto* dialog = qobject_cast<QDialog*>(unexpected.data())) dialog->reject();
            else if (unexpected) unexpected->close();
            if (EventLoopRunning) QCoreApplication::exit(UnexpectedWindowStatus);
        });
    }

    struct Expected {
        QString title;
        QString text;
        Answer answer;
    };
    QList<Expected> expected_;
};

struct WindowFixture {
    MessageWatch messages;
    QTemporaryDir folder;
    QString previousFolder = QDir::currentPath();
    std::unique_ptr<Journal> journal;
    std::unique_ptr<frmMain> window;

    WindowFixture() {
        QDir::setCurrent(folder.path());
        journal = std::make_unique<Journal>();
        window = std::make_unique<frmMain>(*journal);
    }
    // A declared message that never came up fails the test, unless it failed already.
    ~WindowFixture() {
        window.reset();
        journal.reset();
        QDir::setCurrent(previousFolder);
        if (!messages.Awaited().isEmpty() && !QTest::currentTestFailed())
            QTest::qFail(qPrintable(QStringLiteral("Expected messages that never came up: ") +
                                    messages.Awaited().join(QStringLiteral("; "))),
                         __FILE__, __LINE__);
    }

    // Loads the window and shows it as the program does; whether it became active.
    [[nodiscard]] bool Open() {
        window->Load();
        window->ShowCentred();
        return QTest::qWaitForWindowActive(window.get());
    }

    template <typename Control>
    Control* Find(const QString& name) const {
        return window->findChild<Control*>(name);
    }

    // One character for the face an image control shows, told apart by picture object:
    // '.' Empty, 'l' Legal, 'x' Hint, 'b' Black, 'w' White, ' ' none, '?' a picture
    // that is none of the five.
    char FaceOf(const QLabel* control) const {
        const QPixmap shown = control->pixmap();
        if (shown.isNull()) return ' ';
        const std::pair<Face, char> faces[] = {
            {Face::Empty, '.'}, {Face::Legal, 'l'}, {Face::Hint, 'x'}, {Face::Black, 'b'}, {Face::White, 'w'}};
        for (const auto& [face, letter] : faces)
            if (shown.cacheKey() == window->FacePicture(face).cacheKey()) return letter;
        return '?';
    }

    // The board as eight rows of eight face characters, top row first.
    QString Board() const {
        QString rows;
        for (int index = 0; index < 64; ++index) {
            rows += QLatin1Char(FaceOf(Find<QLabel>(QStringLiteral("imgChess%1").arg(index))));
            if (index % 8 == 7) rows += QLatin1Char('\n');
        }
        return rows;
    }
};

}  // namespace zellan

Q_DECLARE_METATYPE(zellan::ShownMessage)
