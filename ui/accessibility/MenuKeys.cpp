#include "MenuKeys.h"

#include "OpenOverWindow.h"
#include "SquareKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTimer>

namespace zellan {

namespace {

// The application's style, without a menu bar that takes the keyboard.
class NoMenuBarKeyboardStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The item of `menu` whose letter (its mnemonic, "&Undo") is `key`, or none.
QAction* ItemOfLetter(const QMenu* menu, int key) {
    for (QAction* item : menu->actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
        if (!mnemonic.isEmpty() && mnemonic[0].key() == key) return item;
    }
    return nullptr;
}

}  // namespace

MenuKeys::MenuKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {
    auto* style = new NoMenuBarKeyboardStyle;
    style->setParent(this);
    bar->setStyle(style);
    for (const QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        if (!menu) continue;
        menu->installEventFilter(this);
        // Once the menu is gone, and unless another has opened in its place: the focus
        // never left the control, so Qt tells a screen reader nothing of it.
        connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, &MenuKeys::TellFocus); });
    }
}

void MenuKeys::TellFocus() {
    QWidget* control = QApplication::focusWidget();
    if (MessageOrMenuOpen(bar_->window()) || !control || control->window() != bar_->window()) return;
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* menu = static_cast<QMenu*>(watched);
    const auto* press = static_cast<const QKeyEvent*>(event);
    // Qt's own Escape lights the menu's title on the bar for a moment, which a screen
    // reader then names as if it had the keyboard.
    if (press->key() == Qt::Key_Escape && press->modifiers() == Qt::NoModifier) {
        menu->hide();
        return true;
    }
    // Space, like the arrows and Return, is the menu's own.
    if (TypedCharacter(*press).isNull()) return false;
    QAction* item = ItemOfLetter(menu, press->key());
    if (item && item->isEnabled()) return false;

    // The menu goes first, so that the focus is back on the window's control before
    // the key is typed there or the item is spoken of.
    menu->hide();
    if (item) {
        emit unavailable(item);
    } else if (QWidget* control = QApplication::focusWidget(); control && control->window() == bar_->window()) {
        QKeyEvent typed(QEvent::KeyPress, press->key(), press->modifiers(), press->text());
        QCoreApplication::sendEvent(control, &typed);
    }
    return true;
}

}  // namespace zellan
