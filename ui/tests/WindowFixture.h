// The main window as the program builds it, with a real journal in a folder of its own
// that is the current folder while the window lives, so its moves.mdb is thrown away
// with it. Helpers read back what the window shows.
#pragma once

#include "Journal.h"
#include "frmMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace zellan {

// Runs `start` inside the application's own event loop and returns the loop's exit
// status; gives up with 99 after ten seconds.
template <typename Start>
int RunEventLoop(Start start) {
    QObject scope;
    QTimer::singleShot(0, &scope, start);
    QTimer::singleShot(10000, &scope, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

struct WindowFixture {
    QTemporaryDir folder;
    QString previousFolder = QDir::currentPath();
    std::unique_ptr<Journal> journal;
    std::unique_ptr<frmMain> window;

    WindowFixture() {
        QDir::setCurrent(folder.path());
        journal = std::make_unique<Journal>();
        window = std::make_unique<frmMain>(*journal);
    }
    ~WindowFixture() {
        window.reset();
        journal.reset();
        QDir::setCurrent(previousFolder);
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
