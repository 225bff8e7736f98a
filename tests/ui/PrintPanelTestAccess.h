// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way tests reach inside the print panel: its print position, the lines it
// keeps, and its printed glyphs painted without the edges' clipping, so that a test sees
// how far the ink of a line reaches past the panel. Everything else a test observes
// through what a user gets: pixels, the accessible text, the panel operations.
#pragma once

#include "ui/Colours.h"
#include "ui/PrintPanel.h"

#include <QImage>
#include <QPainter>

namespace ui {

struct PrintPanelTestAccess {
    static qint64 printY(const PrintPanel& panel) { return panel.m_printY; }
    static const auto& keptLines(const PrintPanel& panel) { return panel.m_lines; }

    static void paintLines(const PrintPanel& panel, QPainter& painter, const QRect& exposed)
    {
        panel.paintLines(painter, exposed);
    }

    // The printed lines alone on the panel's background, without header or rules, on an
    // image of `size` (the inner area's when empty).
    static QImage renderLines(const PrintPanel& panel, QSize size = {})
    {
        if (size.isEmpty())
            size = panel.surface().size();
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour(kWindowBackground, panel.palette()));
        QPainter painter(&image);
        panel.paintLines(painter, image.rect());
        return image;
    }

    // Where the next line will be printed: its top in pixels from the inner top edge.
    static qint64 printTop(const PrintPanel& panel) { return panel.lineTop(panel.m_printY); }
};

} // namespace ui
