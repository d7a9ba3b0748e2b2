// The main window: the board on the left, the side panel on the right, the menu bar,
// and below the visible area the five face holders and the journal's data control and
// text box, which are never seen.
//
// The window is thin: it draws what the game flow tells it through Screen and hands
// every click on a square, a button or a menu item of the game to the flow, through
// RunGuarded (JournalGuard.h) so that a journal failure ends the program. A square's
// name typed on the keyboard (SquareKeys) and Return or Space on the board's cursor
// (BoardCursor) are handed on as a click on that square, through imgChess_Click; the
// cursor's steps and the other keys a listening player types (SquareKeys, MenuKeys) go
// to the flow's answers; the flow's utterances reach a screen reader through the
// Announcer.
#pragma once

#include "GameFlow.h"
#include "HelpWindows.h"
#include "Journal.h"
#include "PlayersLanguage.h"
#include "Screen.h"

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <memory>
#include <utility>

class QAction;
class QFont;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace zellan {

class Announcer;
class BoardCursor;
class MessagePanel;
class DecodedPictures;
class ImageControl;

class frmMain : public QMainWindow, public Screen {
    Q_OBJECT
public:
    // Loads the design: every control with its design values, the pictures, the menus.
    explicit frmMain(Journal& journal);
    ~frmMain() override;

    // The window load (Form_Load), which must run before the window is first shown. A
    // JournalError passes to the caller.
    void Load();
    void ShowCentred();

    // The language the window and the game speak: the translation installed in the
    // application when the window was made.
    const Language& PlayersLanguage() const { return language_; }

    // The picture object of a face, shared by its holder and every control showing it.
    const QPixmap& FacePicture(Face face) const { return faces_[static_cast<std::size_t>(face)]; }

    void SetFace(i16 index, Face face) override;
    void ShowTurnFace(Face face) override;
    void SetCaption(Counter counter, std::string_view text) override;
    std::string Caption(Counter counter) const override;
    void SetEnabled(Command command, bool enabled) override;
    void Message(std::string_view text, std::string_view title, Icon icon) override;
    void Announce(std::string_view text) override;

private:
    void BuildControls(DecodedPictures& pictures, const QFont& heavy);
    void BuildMenus();
    std::pair<QPushButton*, QAction*> CommandControls(Command command) const;
    QLabel* CountLabel(Counter counter) const;
    // A click on square `Index`, or what stands for one from the keyboard.
    void imgChess_Click(i16 Index);
    void mnuExit_Click();

    std::array<QPixmap, 5> faces_;  // by Face

    ImageControl* imgChessboard = nullptr;
    std::array<ImageControl*, 64> imgChess{};
    ImageControl* imgPlayer = nullptr;
    QLabel* lblTurn = nullptr;
    QLabel* lblBlack = nullptr;
    QLabel* NowBlack = nullptr;
    QLabel* lblVS = nullptr;
    QLabel* lblWhite = nullptr;
    QLabel* NowWhite = nullptr;
    QPushButton* cmdNewGame = nullptr;
    QPushButton* cmdUndo = nullptr;
    QPushButton* cmdPass = nullptr;
    QPushButton* cmdReplay = nullptr;
    QPushButton* cmdHint = nullptr;
    ImageControl* imgBlack = nullptr;
    ImageControl* imgWhite = nullptr;
    ImageControl* imgEmpty = nullptr;
    ImageControl* imgRight = nullptr;
    ImageControl* imgHint = nullptr;
    QLabel* datMoves = nullptr;
    QLineEdit* txtMoves = nullptr;

    QAction* mnuNewGame = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuReplay = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuHint = nullptr;
    QAction* mnuPass = nullptr;
    QAction* mnuHowToPlay = nullptr;
    QAction* mnuAboutZellan = nullptr;

    Announcer* announcer_ = nullptr;
    BoardCursor* cursor_ = nullptr;
    // The last message answered, kept until the next one is made: Qt gives a new
    // object the accessibility id of the last one destroyed, and a screen reader takes
    // a new message's OK button with its predecessor's id for the same button, the
    // focus not having moved, and says nothing.
    std::unique_ptr<MessagePanel> lastMessage_;
    HelpWindows help_;
    Translations language_;
    GameFlow flow_;
};

}  // namespace zellan
