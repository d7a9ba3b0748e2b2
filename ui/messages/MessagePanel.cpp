#include "MessagePanel.h"

#include "AccessibleRoles.h"
#include "Fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace zellan {

namespace {

QLabel* PanelLabel(QWidget* parent, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The picture a message box of the style shows for `icon`, at the size it shows it.
QPixmap IconPicture(Icon icon, const QWidget* panel) {
    QStyle::StandardPixmap picture = QStyle::SP_MessageBoxInformation;
    switch (icon) {
        case Icon::Information:
        case Icon::None: break;
        case Icon::Warning: picture = QStyle::SP_MessageBoxWarning; break;
        case Icon::Critical: picture = QStyle::SP_MessageBoxCritical; break;
    }
    QStyle* style = panel->style();
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, panel);
    return style->standardIcon(picture, nullptr, panel).pixmap(QSize(size, size), panel->devicePixelRatioF());
}

}  // namespace

MessagePanel::MessagePanel(Icon icon, const QString& title, const QString& text, QWidget* parent,
                           const QRect& area, int top)
    : QFrame(parent), icon_(icon) {
    // An alert named by its title; the title and the icon are drawn for the eye only,
    // so the title is not read twice.
    SetAccessibleRole(this, QAccessible::AlertMessage);
    setObjectName(QStringLiteral("message"));
    setWindowTitle(title);
    setAccessibleName(title);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    if (icon != Icon::None) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("messageIcon"));
        picture->setPixmap(IconPicture(icon, this));
        picture->setAlignment(Qt::AlignTop);
        SetDecorative(picture);
        heading->addWidget(picture, 0, Qt::AlignTop);
    }
    QLabel* caption = PanelLabel(this, title, ArialFont(Pt10, true));
    SetDecorative(caption);
    heading->addWidget(caption, 1);

    text_ = PanelLabel(this, text, ArialFont(Pt10));
    text_->setObjectName(QStringLiteral("messageText"));

    ok_ = new QPushButton(QCoreApplication::translate("MessagePanel", "OK"), this);
    ok_->setObjectName(QStringLiteral("messageOk"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    text_->setBuddy(this);
    ok_->setAccessibleDescription(text);
#endif
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addLayout(heading);
    layout->addWidget(text_);
    layout->addStretch();
    layout->addLayout(buttons);

    const int height = std::clamp(heightForWidth(area.width()), area.height(), area.bottom() + 1 - top);
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    hide();
}

MessagePanel::~MessagePanel() { qApp->removeEventFilter(this); }

QString MessagePanel::text() const { return text_->text(); }

bool MessagePanel::IsOpenIn(const QWidget* window) {
    const QList<MessagePanel*> panels = window->findChildren<MessagePanel*>();
    return std::any_of(panels.begin(), panels.end(), [](const MessagePanel* panel) { return !panel->isHidden(); });
}

void MessagePanel::Run() {
    focusBefore_ = window()->focusWidget();
    qApp->installEventFilter(this);
    show();
    raise();
    ok_->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);

    QEventLoop answered;
    connect(ok_, &QPushButton::clicked, &answered, &QEventLoop::quit);
    answered.exec(QEventLoop::DialogExec);

    qApp->removeEventFilter(this);
    hide();
    GiveFocusBack();
}

// Everything the window's own controls would take while the message is up is dropped,
// but what answers the message.
bool MessagePanel::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window()) return false;
    const bool inside = widget == this || isAncestorOf(widget);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: return !inside;
        case QEvent::Close:
            if (widget != window()) return false;
            event->ignore();
            return true;
        // Accepted here, a shortcut's key is no shortcut: no menu, mnemonic or other
        // shortcut of the window acts while the message is up.
        case QEvent::ShortcutOverride: event->accept(); return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == 0;
            if (!plain) return true;
            switch (key->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Escape:
                    if (event->type() == QEvent::KeyPress) ok_->click();
                    return true;
                case Qt::Key_Space: return widget != ok_;  // the button presses itself
                default: return true;
            }
        }
        default: return false;
    }
}

// Back to the control that had the focus, or where Qt sends it from a control that can
// no longer take it: the next one along the tab order.
void MessagePanel::GiveFocusBack() {
    QWidget* control = focusBefore_.data();
    if (control == nullptr) return;
    for (QWidget* tried = control;;) {
        const bool usable = !isAncestorOf(tried) && tried != this && tried->window() == window() &&
                            tried->isEnabled() && tried->isVisible() && (tried->focusPolicy() & Qt::TabFocus);
        if (usable) {
            tried->setFocus(Qt::OtherFocusReason);
            return;
        }
        tried = tried->nextInFocusChain();
        if (tried == control) return;
    }
}

}  // namespace zellan
