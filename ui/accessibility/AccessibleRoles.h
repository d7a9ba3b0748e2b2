// What a screen reader is told a widget is, where its kind alone would tell it wrong:
// a window that is a plain QWidget is heard as a "filler", a picture laid under the
// controls as an unnamed image. Qt's accessibility factory hands such widgets an
// interface of the given role whose children leave the decoration out.
#pragma once

#include <QAccessible>

class QWidget;

namespace zellan {

// `widget` is presented in `role`; its accessible children are its child widgets
// except decoration. Call it before anything asks for the widget's accessible
// interface, as its constructor's first step: Qt keeps the first interface it makes.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// `widget` is decoration: a parent given a role above leaves it out of what a screen
// reader walks, though it is drawn as before.
void SetDecorative(QWidget* widget);

}  // namespace zellan
