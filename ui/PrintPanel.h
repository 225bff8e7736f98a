// Picture1, the white panel a data file is printed into, line after line from the top
// in the fixed-pitch panel font, with no wrapping, no scrolling and no background behind
// the glyphs. It keeps only the lines that can be seen, cut to what can fit across, so
// that printing a file of any length takes bounded memory; the print position keeps
// counting below the bottom edge. The table header lives on its surface (TableHeader).
#pragma once

#include "core/Ports.h"
#include "ui/Geometry.h"

#include <QFrame>
#include <QImage>
#include <QString>

#include <string_view>
#include <vector>

namespace ui {

class PrintPanel : public QFrame, public core::Panel {
public:
    // One printed line that can be seen: its text and the y of its top, in twips.
    struct PrintedLine {
        qint64 y = 0;
        QString text;
    };

    explicit PrintPanel(const Geometry& geometry, QWidget* parent = nullptr);

    void clear() override;
    void printLine(std::string_view text) override;

    // The print position's y in twips from the inner top edge (x is always 0 between lines).
    qint64 printY() const { return m_printY; }
    const std::vector<PrintedLine>& printedLines() const { return m_lines; }

    // The area inside the border, in pixels: where text, header and rules can be seen.
    QSize innerSize() const;
    // The widget that covers the inner area; the header's labels and rules are its children.
    QWidget& surface() const { return *m_surface; }
    // Top of the line printed at `yTwips`, in pixels from the inner top edge.
    qint64 lineTop(qint64 yTwips) const;
    int lineHeight() const;
    // Where the glyphs' baseline stands below a line's top, in pixels.
    int baseline() const;

    // Draws the printed glyphs that meet `exposed` (inner pixels), with no background,
    // through the same code that paints the panel on screen. Nothing is clipped here, so
    // a painter on a larger device shows how far each line's ink really reaches.
    void paintLines(QPainter& painter, const QRect& exposed) const;
    // The printed lines alone on the panel's background, without header or rules.
    QImage renderLines() const;
    QImage renderLines(const QSize& size) const;

private:
    QRect lineRect(qint64 yTwips) const;
    // What is drawn for a line: its visible part with controls as marks (DisplayText).
    QString shownText(std::string_view text) const;

    Geometry m_geometry;
    QWidget* m_surface = nullptr;
    qint64 m_printY = 0;
    std::vector<PrintedLine> m_lines;
    int m_maxStoredUnits = 0; // UTF-16 units of a line that can ever reach the right edge
};

} // namespace ui
