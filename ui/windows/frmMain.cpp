#include "frmMain.h"

#include "AccessibleRoles.h"
#include "Announcer.h"
#include "BoardCursor.h"
#include "Controls.h"
#include "FocusMark.h"
#include "Fonts.h"
#include "ImageControl.h"
#include "JournalGuard.h"
#include "MenuKeys.h"
#include "MessagePanel.h"
#include "PictureButton.h"
#include "Pictures.h"
#include "Speech.h"
#include "SquareKeys.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace zellan {

namespace {

// Left of the squares by column and top by row, in twips: the cells of the grid drawn
// on the board picture.
constexpr std::array<int, 8> ColumnLeft = {550, 1260, 1980, 2700, 3420, 4140, 4865, 5580};
constexpr std::array<int, 8> RowTop = {520, 1230, 1950, 2670, 3390, 4110, 4830, 5550};

// Where the game's messages go, in pixels of the client area: over the side panel's
// wood right of the board's frame, below the counts. A message covers the buttons,
// which it makes useless meanwhile, and leaves the turn indicator and the counts in
// view; a text too long for it grows it upwards, to MessageTop. It never reaches the
// squares.
constexpr QRect MessageArea(QPoint(466, 236), QPoint(605, 443));
constexpr int MessageTop = 4;

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

frmMain::frmMain(Journal& journal) : flow_(*this, journal, language_) {
    // The two longest steps of a start, each a few milliseconds: the pictures are
    // decoded on a thread of their own while this one sets up the fonts, which makes
    // Qt read the system's font configuration.
    DecodedPictures pictures(
        {QStringLiteral("empty.gif"), QStringLiteral("hint.gif"), QStringLiteral("black.gif"),
         QStringLiteral("white.gif"), QStringLiteral("board.jpg"), QStringLiteral("button.jpg")},
        {QStringLiteral("icon.png")});
    const QFont heavy = ArialBlackFont(Pt14);

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QCoreApplication::translate("frmMain", "Zellan"));
    setWindowIcon(pictures.Icon(QStringLiteral("icon.png")));
    SetFixedWindowFlags(this);

    faces_[static_cast<std::size_t>(Face::Empty)] = pictures.Picture(QStringLiteral("empty.gif"));
    faces_[static_cast<std::size_t>(Face::Legal)] = pictures.Picture(QStringLiteral("empty.gif"));
    faces_[static_cast<std::size_t>(Face::Hint)] = pictures.Picture(QStringLiteral("hint.gif"));
    faces_[static_cast<std::size_t>(Face::Black)] = pictures.Picture(QStringLiteral("black.gif"));
    faces_[static_cast<std::size_t>(Face::White)] = pictures.Picture(QStringLiteral("white.gif"));

    BuildControls(pictures, heavy);
    BuildMenus();
    announcer_ = new Announcer(this);
    auto* keys = new SquareKeys(this);
    connect(keys, &SquareKeys::typed, this, [this](i16 index) {
        cursor_->MoveTo(index);
        imgChess_Click(index);
    });
    connect(keys, &SquareKeys::askedPosition, this, [this] { flow_.TellPosition(); });
    connect(keys, &SquareKeys::noSquare, this, [this](const QString& name) { flow_.TellNoSquare(name.toStdString()); });
    connect(keys, &SquareKeys::unusedKey, this, [this](const QString& key) { flow_.TellUnusedKey(key.toStdString()); });
    // The client area is fixed at 610 x 448 px; the window is that plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

frmMain::~frmMain() = default;

void frmMain::BuildControls(DecodedPictures& pictures, const QFont& heavy) {
    auto* client = new QWidget(this);
    // As Qt presents it, but leaving out what only decorates, such as the cursor's ring.
    SetAccessibleRole(client, QAccessible::Client);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(610, 448);
    setCentralWidget(client);

    auto image = [client](const char* name, const QRect& geometry) {
        auto* control = new ImageControl(client);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(geometry);
        return control;
    };
    auto button = [this](QPushButton* control, const char* name, const QRect& geometry,
                         void (GameFlow::*handler)()) {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(geometry);
        ShowFocusClearly(control);
        connect(control, &QPushButton::clicked, this,
                [this, handler] { RunGuarded(*this, language_, [&] { (flow_.*handler)(); }); });
        return control;
    };
    const QColor buttonText = palette().color(QPalette::ButtonText);
    const QColor highlightedText = palette().color(QPalette::HighlightedText);

    // Created from the bottom of the stack up: a later sibling lies above an earlier one.
    imgChessboard = image("imgChessboard", Twips(-120, 0, 10500, 6750));
    imgChessboard->SetPicture(pictures.Picture(QStringLiteral("board.jpg")));
    imgChessboard->setAccessibleName(QCoreApplication::translate("frmMain", "Board"));

    for (i16 index = 0; index < 64; ++index) {
        ImageControl* square = image("", Twips(ColumnLeft[index % 8], RowTop[index / 8], 675, 675));
        square->setObjectName(QStringLiteral("imgChess%1").arg(index));
        connect(square, &ImageControl::clicked, this, [this, index] { imgChess_Click(index); });
        imgChess[static_cast<std::size_t>(index)] = square;
    }

    imgEmpty = image("imgEmpty", Twips(2520, 7680, 675, 675));
    imgEmpty->SetPicture(FacePicture(Face::Empty));
    imgRight = image("imgRight", Twips(3360, 7680, 675, 675));
    imgRight->SetPicture(FacePicture(Face::Legal));
    imgHint = image("imgHint", Twips(4200, 7680, 675, 675));
    imgHint->SetPicture(FacePicture(Face::Hint));

    NowBlack = MakeLabel(client, "NowBlack", Twips(8280, 2040, 855, 375), QStringLiteral("2"), heavy, buttonText,
                         Qt::AlignHCenter | Qt::AlignTop);
    lblBlack = MakeLabel(client, "lblBlack", Twips(7320, 2040, 975, 375), QCoreApplication::translate("frmMain", "Black"),
                         heavy, buttonText);
    lblWhite = MakeLabel(client, "lblWhite", Twips(7320, 3000, 975, 375), QCoreApplication::translate("frmMain", "White"),
                         heavy, highlightedText);
    // A name longer than Black and White in the player's language is drawn smaller, both
    // names alike, rather than wider than its place.
    FitTexts({lblBlack, lblWhite});
    NowWhite = MakeLabel(client, "NowWhite", Twips(8280, 3000, 855, 375), QStringLiteral("2"), heavy, highlightedText,
                         Qt::AlignHCenter | Qt::AlignTop);

    imgWhite = image("imgWhite", Twips(7080, 7080, 675, 675));
    imgWhite->SetPicture(FacePicture(Face::White));
    imgBlack = image("imgBlack", Twips(7920, 7080, 675, 675));
    imgBlack->SetPicture(FacePicture(Face::Black));

    lblVS = MakeLabel(client, "lblVS", Twips(7800, 2520, 735, 615), QCoreApplication::translate("frmMain", "V.S"), heavy,
                      QColor(192, 0, 0));
    FitTexts({lblVS});
    imgPlayer = image("imgPlayer", Twips(8160, 960, 615, 615));
    lblTurn = MakeLabel(client, "lblTurn", Twips(8040, 480, 1095, 375), QCoreApplication::translate("frmMain", "Turn"),
                        heavy, buttonText);
    FitTexts({lblTurn});

    // The tab order is the order of creation: Hint, Pass, Undo, Replay, New Game.
    cmdHint = button(new QPushButton(QCoreApplication::translate("frmMain", "Hint"), client), "cmdHint",
                     Twips(7200, 5880, 1695, 375), &GameFlow::cmdHint_Click);
    cmdPass = button(new QPushButton(QCoreApplication::translate("frmMain", "Pass"), client), "cmdPass",
                     Twips(7200, 4920, 1695, 375), &GameFlow::cmdPass_Click);
    cmdUndo = button(new QPushButton(QCoreApplication::translate("frmMain", "Undo"), client), "cmdUndo",
                     Twips(7200, 4440, 1695, 375), &GameFlow::cmdUndo_Click);
    cmdReplay = button(new QPushButton(QCoreApplication::translate("frmMain", "Replay"), client), "cmdReplay",
                       Twips(7200, 5400, 1695, 375), &GameFlow::cmdReplay_Click);
    cmdNewGame = button(new PictureButton(QCoreApplication::translate("frmMain", "New Game"),
                                          pictures.Picture(QStringLiteral("button.jpg")), client),
                        "cmdNewGame", Twips(7200, 3960, 1695, 375), &GameFlow::cmdNewGame_Click);

    // The board is a stop of the Tab order too. Made first, it comes after New Game as
    // Tab goes round, but the window still opens with the keyboard on Hint, where Space
    // asks for Hint as it always has: Shift+Tab from there reaches the board.
    std::array<QWidget*, 64> squares{};
    std::copy(imgChess.begin(), imgChess.end(), squares.begin());
    cursor_ = new BoardCursor(imgChessboard, squares);
    cmdHint->setFocus();
    connect(cursor_, &BoardCursor::moved, this, [this](i16 index) { flow_.TellSquare(index); });
    connect(cursor_, &BoardCursor::chosen, this, &frmMain::imgChess_Click);

    txtMoves = new QLineEdit(QStringLiteral("Text1"), client);
    txtMoves->setObjectName(QStringLiteral("txtMoves"));
    txtMoves->setGeometry(Twips(120, 7920, 1815, 735));
    txtMoves->setReadOnly(true);
    txtMoves->setFocusPolicy(Qt::NoFocus);

    datMoves = new QLabel(QStringLiteral("Data1"), client);
    datMoves->setObjectName(QStringLiteral("datMoves"));
    datMoves->setGeometry(Twips(600, 7200, 2055, 375));

    // Never seen, so never heard: hidden, the controls below the client area are left
    // out of what a screen reader walks through. They keep their pictures and texts.
    const std::initializer_list<QWidget*> unseen = {imgEmpty, imgRight, imgHint, imgWhite, imgBlack, txtMoves, datMoves};
    for (QWidget* control : unseen) control->hide();
}

void frmMain::BuildMenus() {
    auto menu = [this](const char* name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    auto forward = [this](QAction* action, void (GameFlow::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { RunGuarded(*this, language_, [&] { (flow_.*handler)(); }); });
    };

    // The letter after & opens a menu with Alt, or chooses an item in its open menu: in
    // every language, each letter is used once on the menu bar and once in each menu.
    QMenu* mnuGame = menu("mnuGame", QCoreApplication::translate("frmMain", "&Game"));
    mnuNewGame = item(mnuGame, "mnuNewGame", QCoreApplication::translate("frmMain", "&New Game"));
    mnuGame->addSeparator()->setObjectName(QStringLiteral("mnuDush1"));
    mnuExit = item(mnuGame, "mnuExit", QCoreApplication::translate("frmMain", "&Exit"));

    QMenu* mnuOption = menu("mnuOption", QCoreApplication::translate("frmMain", "&Option"));
    mnuReplay = item(mnuOption, "mnuReplay", QCoreApplication::translate("frmMain", "&Replay"));
    mnuUndo = item(mnuOption, "mnuUndo", QCoreApplication::translate("frmMain", "&Undo"));
    mnuHint = item(mnuOption, "mnuHint", QCoreApplication::translate("frmMain", "&Hint"));
    mnuPass = item(mnuOption, "mnuPass", QCoreApplication::translate("frmMain", "&Pass"));
    mnuReplay->setEnabled(false);
    mnuUndo->setEnabled(false);

    QMenu* mnuHelp = menu("mnuHelp", QCoreApplication::translate("frmMain", "&Help"));
    mnuHowToPlay = item(mnuHelp, "mnuHowToPlay", QCoreApplication::translate("frmMain", "&How To Play"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuDush2"));
    mnuAboutZellan = item(mnuHelp, "mnuAboutZellan", QCoreApplication::translate("frmMain", "About Zellan"));

    forward(mnuNewGame, &GameFlow::mnuNewGame_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    forward(mnuReplay, &GameFlow::mnuReplay_Click);
    forward(mnuUndo, &GameFlow::mnuUndo_Click);
    forward(mnuHint, &GameFlow::mnuHint_Click);
    forward(mnuPass, &GameFlow::mnuPass_Click);
    connect(mnuHowToPlay, &QAction::triggered, this, [this] { help_.ShowHowToPlay(this); });
    connect(mnuAboutZellan, &QAction::triggered, this, [this] { help_.ShowAbout(this); });

    connect(new MenuKeys(menuBar()), &MenuKeys::unavailable, this, [this](const QAction* item) {
        for (const Command command : {Command::Undo, Command::Replay, Command::Pass, Command::Hint})
            if (CommandControls(command).second == item) flow_.TellUnavailable(command);
    });
}

void frmMain::Load() { flow_.Form_Load(); }

void frmMain::imgChess_Click(i16 Index) { RunGuarded(*this, language_, [&] { flow_.imgChess_Click(Index); }); }

void frmMain::ShowCentred() {
    layout()->activate();
    CentreOn(this, screen()->availableGeometry());
    show();
}

// A face is drawn here and nowhere else, so what is seen and what is heard change together.
void frmMain::SetFace(i16 index, Face face) {
    ImageControl* square = imgChess[static_cast<std::size_t>(index)];
    square->SetPicture(FacePicture(face));
    square->setAccessibleName(QString::fromStdString(SquareSaid(index, face, language_)));
}

void frmMain::ShowTurnFace(Face face) {
    imgPlayer->SetPicture(FacePicture(face));
    imgPlayer->setAccessibleName(face == Face::White ? QCoreApplication::translate("frmMain", "Turn: White")
                                                     : QCoreApplication::translate("frmMain", "Turn: Black"));
}

QLabel* frmMain::CountLabel(Counter counter) const { return counter == Counter::Black ? NowBlack : NowWhite; }

// The label shows the count alone, beside its colour's label; a screen reader hears the
// two together ("Black: 4").
void frmMain::SetCaption(Counter counter, std::string_view text) {
    QLabel* label = CountLabel(counter);
    label->setText(FromUtf8(text));
    QString reading;
    if (counter == Counter::Black)
        //: A count as a screen reader names it; %1 is the number of Black's discs.
        reading = QCoreApplication::translate("frmMain", "Black: %1");
    else
        //: A count as a screen reader names it; %1 is the number of White's discs.
        reading = QCoreApplication::translate("frmMain", "White: %1");
    label->setAccessibleName(reading.arg(label->text()));
}

std::string frmMain::Caption(Counter counter) const { return CountLabel(counter)->text().toStdString(); }

std::pair<QPushButton*, QAction*> frmMain::CommandControls(Command command) const {
    switch (command) {
        case Command::Undo: return {cmdUndo, mnuUndo};
        case Command::Replay: return {cmdReplay, mnuReplay};
        case Command::Pass: return {cmdPass, mnuPass};
        case Command::Hint: break;
    }
    return {cmdHint, mnuHint};
}

// The one place where a command's button and menu item change state, always together.
void frmMain::SetEnabled(Command command, bool enabled) {
    const auto [control, item] = CommandControls(command);
    control->setEnabled(enabled);
    item->setEnabled(enabled);
}

void frmMain::Message(std::string_view text, std::string_view title, Icon icon) {
    auto message = std::make_unique<MessagePanel>(icon, FromUtf8(title), FromUtf8(text), centralWidget(), MessageArea,
                                                  MessageTop);
    announcer_->Carry(*message->okButton());
    message->Run();
    lastMessage_ = std::move(message);
}

void frmMain::Announce(std::string_view text) { announcer_->Announce(FromUtf8(text)); }

// Ends the program at once, with every window it has open; nothing is left to save.
void frmMain::mnuExit_Click() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

}  // namespace zellan
