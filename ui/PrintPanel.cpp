#include "ui/PrintPanel.h"

#include "ui/Colours.h"
#include "ui/DisplayText.h"
#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace ui {

namespace {

// A whole line outside the panel would be cut anyway; this keeps more than the widest
// panel can show at one UTF-16 unit per half a pixel, so what is dropped is never seen.
constexpr int kStoredUnitsPerPixel = 2;

// The inner area. Its children (the header) are cut at its edges, and it paints the
// printed lines below them, so header rules stay on top where they meet a glyph.
class Surface : public QWidget {
public:
    Surface(PrintPanel& panel, const QRect& rect)
        : QWidget(&panel)
        , m_panel(panel)
    {
        setGeometry(rect);
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
        setColour(*this, QPalette::Window, kWindowBackground);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        m_panel.paintLines(painter, event->rect());
    }

private:
    PrintPanel& m_panel;
};

// The first `maxUnits` UTF-16 units of `text`, decoding no more of it than that needs.
QString visiblePrefix(std::string_view text, int maxUnits)
{
    // A UTF-16 unit never takes more than three bytes of UTF-8.
    const std::size_t maxBytes = static_cast<std::size_t>(maxUnits) * 3;
    if (text.size() > maxBytes) {
        std::size_t end = maxBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end; // do not split a character
        text = text.substr(0, end);
    }
    QString prefix = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (prefix.size() > maxUnits) {
        qsizetype cut = maxUnits;
        if (prefix.at(cut - 1).isHighSurrogate())
            --cut;
        prefix.truncate(cut);
    }
    return prefix;
}

} // namespace

PrintPanel::PrintPanel(const Geometry& geometry, QWidget* parent)
    : QFrame(parent)
    , m_geometry(geometry)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(layout::kPanelBorderPixels);
    setColour(*this, QPalette::WindowText, kWindowFrame);
    setFocusPolicy(Qt::StrongFocus);
    setFont(makeFont(m_geometry, kPanelFont));

    const QRect outer = m_geometry.rect(layout::kPicture1);
    setGeometry(outer);
    const int border = layout::kPanelBorderPixels;
    const QRect inner(border, border, outer.width() - 2 * border, outer.height() - 2 * border);
    m_surface = new Surface(*this, inner);
    m_maxStoredUnits = kStoredUnitsPerPixel * inner.width();
}

void PrintPanel::clear()
{
    m_lines.clear();
    m_lines.shrink_to_fit();
    m_printY = 0;
    m_surface->update();
}

void PrintPanel::printLine(std::string_view text)
{
    const qint64 y = m_printY;
    m_printY += layout::kLineHeight;
    if (text.empty() || lineTop(y) >= innerSize().height())
        return; // nothing to draw, or below the bottom edge where it cannot be seen
    m_lines.push_back({y, shownText(text)});
    m_surface->update(lineRect(y));
}

QString PrintPanel::shownText(std::string_view text) const
{
    QString shown = displayLine(visiblePrefix(text, m_maxStoredUnits), QFontMetricsF(font()));
    if (shown.size() > m_maxStoredUnits) // a tab widens the line; what passes the edge is not seen
        shown.truncate(shown.at(m_maxStoredUnits - 1).isHighSurrogate() ? m_maxStoredUnits - 1 : m_maxStoredUnits);
    return shown;
}

QSize PrintPanel::innerSize() const
{
    return m_surface->size();
}

qint64 PrintPanel::lineTop(qint64 yTwips) const
{
    return m_geometry.pixels(yTwips);
}

int PrintPanel::lineHeight() const
{
    return m_geometry.pixels(layout::kLineHeight);
}

int PrintPanel::baseline() const
{
    // Rounded up: glyphs are drawn at whole pixels, and rounding down would lift the
    // tallest ones above the top of their line (into the header rule's gap for line six).
    return static_cast<int>(std::ceil(QFontMetricsF(font()).ascent()));
}

QRect PrintPanel::lineRect(qint64 yTwips) const
{
    // Glyphs may reach a little past their line (accents, descenders of a substitute
    // font): repaint one line's height more on either side.
    const int height = lineHeight();
    return QRect(0, static_cast<int>(lineTop(yTwips)) - height, innerSize().width(), 3 * height);
}

void PrintPanel::paintLines(QPainter& painter, const QRect& exposed) const
{
    painter.setFont(font());
    painter.setPen(colour(kWindowText, palette()));
    const int height = lineHeight();
    const int ascent = baseline();
    for (const PrintedLine& line : m_lines) {
        const int top = static_cast<int>(lineTop(line.y));
        if (top + 2 * height <= exposed.top() || top - height > exposed.bottom())
            continue;
        painter.drawText(QPointF(0, top + ascent), line.text);
    }
}

QImage PrintPanel::renderLines() const
{
    return renderLines(innerSize());
}

QImage PrintPanel::renderLines(const QSize& size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour(kWindowBackground, palette()));
    QPainter painter(&image);
    paintLines(painter, image.rect());
    return image;
}

} // namespace ui
