// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's two drawn shapes: Line, a straight one-pixel rule, and Shape, a rectangle
// outline. Both are plain child widgets, so they are placed, stacked and cut off by their
// parent like the other controls; neither takes focus or mouse input. Also the dotted
// frame that shows which picture has the keyboard focus.
#pragma once

#include "ui/Colours.h"

#include <QWidget>

class QPainter;

namespace ui {

// A one-pixel outline just inside `rect` of every other pixel in `colour`, the dotted
// focus frame of the classic desktop, whatever the style draws for its own controls.
void drawFocusFrame(QPainter& painter, const QRect& rect, const QColor& colour);

class Line : public QWidget {
public:
    // A horizontal or vertical rule from `from` to `to`, in pixels of the parent.
    Line(QWidget* parent, QPoint from, QPoint to, ColourValue colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColourValue m_colour = kWindowText;
};

class Shape : public QWidget {
public:
    // A one-pixel outline drawn just inside `rect`, nothing filled.
    Shape(QWidget* parent, const QRect& rect, ColourValue colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColourValue m_colour = kWindowText;
};

} // namespace ui
