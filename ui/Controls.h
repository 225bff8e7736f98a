// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Two of Form1's kinds of control as the desktop the window comes from has them:
// CommandButton, a push button that Enter presses as Space does (without being a
// default button), and Picture, an image that takes the keyboard focus and shows it
// with a dotted frame.
#pragma once

#include <QLabel>
#include <QPushButton>

namespace ui {

class CommandButton : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

class Picture : public QLabel {
public:
    explicit Picture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
