// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Drawing.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

void makeDecoration(QWidget& widget)
{
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

void drawFocusFrame(QPainter& painter, const QRect& rect, const QColor& colour)
{
    // A checked brush dots every edge the same way, at any length; a dashed pen would
    // start its pattern anew at each corner.
    const QBrush dots(colour, Qt::Dense4Pattern);
    painter.save();
    painter.setBrushOrigin(rect.topLeft());
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), dots);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dots);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), dots);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), dots);
    painter.restore();
}

Line::Line(QWidget* parent, QPoint from, QPoint to, ColourValue colour)
    : QWidget(parent)
    , m_colour(colour)
{
    makeDecoration(*this);
    const QPoint topLeft(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const int width = std::max(1, std::abs(to.x() - from.x()));
    const int height = std::max(1, std::abs(to.y() - from.y()));
    setGeometry(QRect(topLeft, QSize(width, height)));
}

void Line::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour(m_colour, palette()));
}

Shape::Shape(QWidget* parent, const QRect& rect, ColourValue colour)
    : QWidget(parent)
    , m_colour(colour)
{
    makeDecoration(*this);
    setGeometry(rect);
}

void Shape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QColor pen = colour(m_colour, palette());
    const QRect outline = rect();
    painter.fillRect(QRect(outline.left(), outline.top(), outline.width(), 1), pen);
    painter.fillRect(QRect(outline.left(), outline.bottom(), outline.width(), 1), pen);
    painter.fillRect(QRect(outline.left(), outline.top(), 1, outline.height()), pen);
    painter.fillRect(QRect(outline.right(), outline.top(), 1, outline.height()), pen);
}

} // namespace ui
