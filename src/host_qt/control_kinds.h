#pragma once
// How each kind of control is shown: one small adapter a kind, in one table. An adapter makes the
// widget for a control of its kind and mirrors the control's own properties onto it (text,
// caption, check mark, selection, colours, font); the form window places every kind's widget
// (placeOf) and mirrors its Enabled and Visible. The widgets only show: the form window's input
// filter keeps keys and clicks from them, so they never edit on their own.
//
// A control kind without an adapter (a timer, a menu item: menus are the menu bar's) has no
// widget.

#include <QWidget>
#include <optional>

#include "platform/ui/control.h"

namespace platform::host {

// The widget showing `control`, made as a child of `parent`; nullptr for a kind without one.
QWidget* makeWidget(ui::Control& control, QWidget* parent);
// Mirrors the kind's own properties onto the widget makeWidget gave it.
void mirrorControl(const ui::Control& control, QWidget& widget);

// Where the widget of `control` lies in its container's widget, or in the form's client area, in
// pixels: its Left/Top/Width/Height, counted inside the border of a picture box; a line's widget
// spans its two ends and its pen.
QRect placeOf(const ui::Control& control);
// The height the widget of `control` needs to show all it holds, in pixels: a wrapped label's
// lines in the face the host draws, which may take more lines than the designed face did; the
// designed height for every other kind.
int neededHeight(const ui::Control& control);

// While installed, the option buttons' widgets reach the accessibility bus as option buttons,
// checked or not, by their captions.
void exposeOptionButtons();
void stopExposingOptionButtons();

struct Cell {
  int row;
  int col;
};
// The grid cell under `position` of `target` (the grid's widget or a part of it); nothing
// for other kinds or outside the cells.
std::optional<Cell> cellAt(QWidget& widget, QWidget& target, QPoint position);

}  // namespace platform::host
