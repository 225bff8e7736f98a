// The yardstick for start-up: a bare Qt Widgets window of the program's size with one
// label, whose text is set in each of the program's fonts so that finding, loading and
// drawing them costs the same as in the program.
#include "ui/Fonts.h"
#include "ui/Geometry.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

namespace {

// A paragraph in the font the program asks for: the same list of families, first the
// Windows family (absent here, so looked for in vain as the program does), and size.
QString paragraph(const ui::Geometry& geometry, const ui::FontSpec& spec, const QString& text)
{
    return QStringLiteral("<p style=\"font-family:'%1'; font-size:%2px; font-weight:%3\">%4</p>")
        .arg(ui::families(spec.face).join(QStringLiteral("','")))
        .arg(geometry.fontPixels(spec.points))
        .arg(spec.weight)
        .arg(text);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const ui::Geometry geometry = ui::Geometry::ofScreen(QGuiApplication::primaryScreen());
    QLabel label;
    label.setText(paragraph(geometry, ui::kHeadingFont, QStringLiteral("天然同位元素のデータ表")) +
                  paragraph(geometry, ui::kCaptionFont, QStringLiteral("データファイル")) +
                  paragraph(geometry, ui::kButtonFont, QStringLiteral("クリア　終 了")) +
                  paragraph(geometry, ui::kHintFont, QStringLiteral("Ｚ-元素名")) +
                  paragraph(geometry, ui::kListFont, QStringLiteral("1-水素 2-ヘリウム")) +
                  paragraph(geometry, ui::kWindowFont, QStringLiteral("データ出典：アイソトープ手帳 (11版)")) +
                  paragraph(geometry, ui::kSuperscriptFont, QStringLiteral("3")));
    label.setAlignment(Qt::AlignCenter);
    label.setFixedSize(geometry.rect(ui::layout::kClientArea).size());
    label.show();
    return QApplication::exec();
}
