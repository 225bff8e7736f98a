#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Geometry.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

struct TwipsCase {
    const char* name;
    qreal dpi;
    int twips;
    int pixels;
};

class TwipsToPixels : public testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsToPixels, RoundsToTheNearestPixelAtTheScreensDpi)
{
    const TwipsCase& c = GetParam();
    EXPECT_EQ(ui::Geometry(c.dpi).pixels(c.twips), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Geometry, TwipsToPixels,
    testing::Values(TwipsCase{"fifteen_twips_are_one_pixel_at_96_dpi", 96, 15, 1},
                    TwipsCase{"panel_left", 96, 4200, 280},
                    TwipsCase{"line_height", 96, 315, 21},
                    TwipsCase{"first_file_line", 96, 1575, 105},
                    TwipsCase{"client_width", 96, 18525, 1235},
                    TwipsCase{"client_height", 96, 9495, 633},
                    TwipsCase{"shape_outside_panel", 96, 75, 5},
                    TwipsCase{"double_density_doubles", 192, 4200, 560},
                    TwipsCase{"line_height_at_192_dpi", 192, 315, 42},
                    TwipsCase{"one_and_a_half_rounds_up", 144, 315, 32},
                    TwipsCase{"client_width_at_120_dpi", 120, 18525, 1544}),
    [](const testing::TestParamInfo<TwipsCase>& info) { return std::string(info.param.name); });

TEST(Geometry, KeepsGrowingPrintPositionsIn64Bits)
{
    const qint64 millionLines = 1'000'000LL * 315 * 20;
    EXPECT_EQ(ui::Geometry(96).pixels(millionLines), 1'000'000LL * 21 * 20);
}

TEST(Geometry, ConvertsRectanglesEdgeByEdge)
{
    EXPECT_EQ(ui::Geometry(96).rect({4125, 900, 13965, 7230}), QRect(275, 60, 931, 482));
}

struct FontSizeCase {
    const char* name;
    qreal dpi;
    qreal points;
    int pixels;
};

class FontPixels : public testing::TestWithParam<FontSizeCase> {};

TEST_P(FontPixels, AreTheDesignedWholePixelSizes)
{
    const FontSizeCase& c = GetParam();
    EXPECT_EQ(ui::Geometry(c.dpi).fontPixels(c.points), c.pixels);
    EXPECT_EQ(ui::makeFont(ui::Geometry(c.dpi), {ui::Face::Meiryo, c.points, 400}).pixelSize(), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Geometry, FontPixels,
    testing::Values(FontSizeCase{"superscript", 96, 9.75, 13}, FontSizeCase{"window", 96, 14.25, 19},
                    FontSizeCase{"panel", 96, 15.75, 21}, FontSizeCase{"heading", 96, 21.75, 29},
                    FontSizeCase{"panel_at_192_dpi", 192, 15.75, 42}),
    [](const testing::TestParamInfo<FontSizeCase>& info) { return std::string(info.param.name); });

TEST(Colours, PlainValuesAreBlueGreenRedBytes)
{
    const QPalette palette;
    EXPECT_EQ(ui::colour(ui::kLightYellow, palette), QColor(255, 255, 192));
    EXPECT_EQ(ui::colour(ui::kBlue, palette), QColor(0, 0, 255));
    EXPECT_EQ(ui::colour(ui::kGrey, palette), QColor(128, 128, 128));
}

TEST(Colours, SystemValuesComeFromThePalette)
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::ButtonText, QColor(10, 11, 12));
    EXPECT_EQ(ui::colour(ui::kWindowBackground, palette), QColor(1, 2, 3));
    EXPECT_EQ(ui::colour(ui::kWindowText, palette), QColor(4, 5, 6));
    EXPECT_EQ(ui::colour(ui::kButtonFace, palette), QColor(7, 8, 9));
    EXPECT_EQ(ui::colour(ui::kButtonText, palette), QColor(10, 11, 12));
}

struct FaceCase {
    const char* name;
    ui::Face face;
};

class Faces : public testing::TestWithParam<FaceCase> {};

// The font drawn is one the list names, the first of them installed, never a fallback
// Qt picks on its own; the set-up command installs a substitute for every face.
TEST_P(Faces, ResolveToTheFirstInstalledFamilyOfTheirList)
{
    const QStringList wanted = ui::families(GetParam().face);
    QString firstInstalled;
    for (const QString& family : wanted) {
        if (QFontDatabase::hasFamily(family)) {
            firstInstalled = family;
            break;
        }
    }
    ASSERT_FALSE(firstInstalled.isEmpty()) << "none of " << wanted.join(u", ").toStdString() << " is installed";
    const QFont font = ui::makeFont(ui::Geometry(96), {GetParam().face, 15.75, 400});
    EXPECT_EQ(QFontInfo(font).family().toStdString(), firstInstalled.toStdString());
}

// A family Qt does not have would be looked up in vain through fontconfig before the next
// one is tried: the font asks for its first installed family first, then the rest of its list.
TEST_P(Faces, AskForNoAbsentFamilyBeforeTheInstalledOne)
{
    const QStringList wanted = ui::families(GetParam().face);
    const QStringList asked = ui::makeFont(ui::Geometry(96), {GetParam().face, 15.75, 400}).families();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(QFontDatabase::families().contains(asked.front(), Qt::CaseInsensitive)) << asked.front().toStdString();
    EXPECT_EQ(wanted.mid(wanted.size() - asked.size()), asked) << asked.join(u", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fonts, Faces,
    testing::Values(FaceCase{"meiryo", ui::Face::Meiryo}, FaceCase{"ms_gothic", ui::Face::MsGothic},
                    FaceCase{"ms_pgothic", ui::Face::MsPGothic}, FaceCase{"hg_maru_gothic", ui::Face::HgMaruGothic}),
    [](const testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

} // namespace
