#include "Fixture.h"

#include "core/Error.h"
#include "ui/Colours.h"
#include "ui/Failure.h"
#include "ui/FileList.h"
#include "ui/Fonts.h"
#include "ui/Form1.h"
#include "ui/PrintPanel.h"
#include "ui/TableHeader.h"
#include "ui/WindowHints.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using fixture::RecordingApplication;

template <typename Widget = QWidget>
Widget& child(const QWidget& parent, const char* name)
{
    auto* found = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

class Form1Test : public testing::Test {
protected:
    RecordingApplication application;
    ui::Form1 form{application};
};

// ---- The window itself

TEST_F(Form1Test, IsAFixedSizeWindowWithACloseBoxOnly)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("  Valmoren table"));
    EXPECT_EQ(form.size(), QSize(1235, 633));
    EXPECT_EQ(form.minimumSize(), QSize(1235, 633));
    EXPECT_EQ(form.maximumSize(), QSize(1235, 633));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window) << "a tool window is still in task bars, and looks different";
}

TEST_F(Form1Test, HasTheGlobeIconAndTheButtonFaceBackground)
{
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.windowIcon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    const QImage shot = form.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(10, 300)), form.palette().color(QPalette::Button));
}

TEST_F(Form1Test, IsCentredOnTheScreenWithItsFrame)
{
    const QRect area = form.screen()->availableGeometry();
    const QRect framed = form.geometry().marginsAdded(ui::expectedFrame(form));
    EXPECT_LE(std::abs(framed.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(framed.center().y() - area.center().y()), 1);
}

// ---- Every control at its place

struct PlaceCase {
    const char* name;
    QRect pixels; // the control's twips at 96 dpi
};

class ControlPlaces : public Form1Test, public testing::WithParamInterface<PlaceCase> {};

TEST_P(ControlPlaces, StandAtTheirTwipsRectangle)
{
    EXPECT_EQ(child(form, GetParam().name).geometry(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Form1, ControlPlaces,
    testing::Values(PlaceCase{"Command3", {88, 560, 97, 41}}, PlaceCase{"Command1", {1096, 560, 97, 41}},
                    PlaceCase{"File1", {32, 64, 217, 468}}, PlaceCase{"Picture1", {280, 64, 921, 473}},
                    PlaceCase{"Shape1", {275, 60, 931, 482}}, PlaceCase{"Picture2", {1120, 16, 32, 32}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

struct LabelCase {
    const char* name;
    const char* text;
    QPoint at;       // in its parent: Form1's client area or the panel's inner area
    ui::Face face;
    int pixelSize;
    bool bold;
    QColor colour;   // invalid: the system button-text colour
    bool inPanel;
};

const QColor kBlue(0, 0, 255);

class Labels : public Form1Test, public testing::WithParamInterface<LabelCase> {};

TEST_P(Labels, ShowTheirTextInTheirFontSizedToItOnATransparentBackground)
{
    const LabelCase& c = GetParam();
    const QLabel& label = child<QLabel>(form, c.name);
    EXPECT_EQ(label.text(), QString::fromUtf8(c.text));
    EXPECT_EQ(label.parentWidget() == &form.picture1().surface(), c.inPanel);
    if (std::string(c.name) == "Label18") {
        EXPECT_EQ(label.y(), c.at.y()); // its x follows the gap it stands in (below)
    } else {
        EXPECT_EQ(label.pos(), c.at);
    }

    const QFontInfo font(label.font());
    EXPECT_TRUE(ui::families(c.face).contains(font.family())) << font.family().toStdString();
    EXPECT_EQ(font.pixelSize(), c.pixelSize);
    EXPECT_EQ(font.bold(), c.bold);

    const qreal advance = QFontMetricsF(label.font()).horizontalAdvance(label.text());
    EXPECT_GE(label.width(), std::ceil(advance));
    EXPECT_LE(label.width(), std::ceil(advance) + 1);
    EXPECT_EQ(label.size(), label.sizeHint());

    const QColor expected = c.colour.isValid() ? c.colour : label.palette().color(QPalette::ButtonText);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), expected);
    EXPECT_FALSE(label.autoFillBackground());
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

INSTANTIATE_TEST_SUITE_P(Form1, Labels,
    testing::Values(
        LabelCase{"Label4", "Ｚ-元素名", {48, 40}, ui::Face::MsPGothic, 19, true, kBlue, false},
        LabelCase{"Label1", "Darvelin. 放射線計測の理論と演習，現代工学社", {448, 592}, ui::Face::Meiryo, 19, false, {}, false},
        LabelCase{"Label22", "天然同位元素のデータ表", {544, 16}, ui::Face::HgMaruGothic, 29, false, kBlue, false},
        LabelCase{"Label3", "データファイル", {56, 16}, ui::Face::HgMaruGothic, 21, false, kBlue, false},
        LabelCase{"Label5", "元 素 名", {40, 24}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label9", "元素記号", {168, 24}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label6", "原子番号", {264, 8}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label10", "Z", {296, 40}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label7", "質 量 数", {368, 8}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label11", "A", {392, 40}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label8", "原子質量", {488, 8}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label12", "(u)", {520, 40}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label14", "天然存在比", {640, 8}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label15", "(%)", {672, 40}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label16", "天然元素の密度", {776, 8}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label17", "(g/cm )", {808, 40}, ui::Face::Meiryo, 19, false, {}, true},
        LabelCase{"Label18", "3", {864, 40}, ui::Face::Meiryo, 13, false, {}, true}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST_F(Form1Test, DataSourceLineIsCentredInTheWindowTextColour)
{
    const QLabel& label23 = child<QLabel>(form, "Label23");
    EXPECT_EQ(label23.text(), QStringLiteral("データ出典：アイソトープ手帳 (11版)，日本アイソトープ協会"));
    EXPECT_EQ(label23.pos(), QPoint(336, 560));
    EXPECT_EQ(label23.size(), label23.sizeHint());
    EXPECT_TRUE(label23.alignment() & Qt::AlignHCenter);
    EXPECT_EQ(label23.palette().color(QPalette::WindowText), label23.palette().color(QPalette::Text));
    EXPECT_TRUE(ui::families(ui::Face::Meiryo).contains(QFontInfo(label23.font()).family()));
}

TEST_F(Form1Test, SuperscriptStandsInTheGapOfItsUnit)
{
    const QLabel& unit = child<QLabel>(form, "Label17");
    const QLabel& three = child<QLabel>(form, "Label18");
    const QFontMetricsF unitFont(unit.font());
    const qreal gapLeft = unit.x() + unitFont.horizontalAdvance(QStringLiteral("(g/cm"));
    const qreal gapRight = unit.x() + unitFont.horizontalAdvance(QStringLiteral("(g/cm "));
    const QRectF ink = QFontMetricsF(three.font()).tightBoundingRect(QStringLiteral("3")).translated(three.x(), 0);
    EXPECT_NEAR(ink.center().x(), (gapLeft + gapRight) / 2, 1.0);
    EXPECT_EQ(three.y(), unit.y());
}

TEST_F(Form1Test, HeaderRulesStandBetweenTheColumns)
{
    EXPECT_EQ(ui::columnRuleXs(form.twipsGeometry()), (std::array<int, 6>{160, 256, 352, 448, 616, 768}));
    EXPECT_EQ(ui::headerRuleY(form.twipsGeometry()), 80);
    const QSize inner = form.picture1().innerSize();
    for (const char* name : {"Line1", "Line9", "Line2", "Line3", "Line4", "Line6"}) {
        const QWidget& rule = child(form, name);
        EXPECT_EQ(rule.width(), 1) << name;
        EXPECT_EQ(rule.y(), 0) << name;
        EXPECT_GE(rule.geometry().bottom(), inner.height()) << name << " reaches past the bottom edge";
    }
    const QWidget& line8 = child(form, "Line8");
    EXPECT_EQ(line8.geometry().topLeft(), QPoint(0, 80));
    EXPECT_EQ(line8.height(), 1);
    EXPECT_GE(line8.geometry().right(), inner.width());
}

TEST_F(Form1Test, PictureShowsTheDog)
{
    const QLabel& picture2 = child<QLabel>(form, "Picture2");
    const QPixmap dog = picture2.pixmap();
    ASSERT_FALSE(dog.isNull());
    EXPECT_EQ(dog.size(), QSize(32, 32));
    EXPECT_EQ(picture2.frameShape(), QFrame::NoFrame);
}

TEST_F(Form1Test, ShapeFramesThePanelFromBehind)
{
    form.show();
    const QImage shot = form.grab().toImage();
    const QColor frame = form.palette().color(QPalette::Text);
    for (const QPoint& p : {QPoint(275, 300), QPoint(1205, 300), QPoint(700, 60), QPoint(700, 541)})
        EXPECT_EQ(QColor(shot.pixel(p)), frame) << p.x() << "," << p.y();
    EXPECT_EQ(QColor(shot.pixel(277, 300)), form.palette().color(QPalette::Button)) << "between the frames";
    EXPECT_EQ(QColor(shot.pixel(280, 300)), QColor(0, 0, 0)) << "the panel's own border, in front";
    const QWidget& shape = child(form, "Shape1");
    EXPECT_LT(form.children().indexOf(const_cast<QWidget*>(&shape)),
              form.children().indexOf(&form.picture1())) << "made first, so it lies behind";
}

// ---- Buttons

struct ButtonCase {
    const char* name;
    const char* text;
};

class Buttons : public Form1Test, public testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, AreLightYellowWithTheirCaptionAndTheByeTooltip)
{
    auto& button = child<QPushButton>(form, GetParam().name);
    EXPECT_EQ(button.text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(button.toolTip(), QStringLiteral("   ---  Bye  ---   "));
    EXPECT_FALSE(button.isDefault());
    EXPECT_FALSE(button.autoDefault());
    const QFontInfo font(button.font());
    EXPECT_TRUE(ui::families(ui::Face::HgMaruGothic).contains(font.family())) << font.family().toStdString();
    EXPECT_EQ(font.pixelSize(), 19);

    form.show();
    const QImage face = button.grab().toImage();
    EXPECT_EQ(QColor(face.pixel(6, 6)), QColor(255, 255, 192));
    EXPECT_EQ(QColor(face.pixel(face.width() - 7, face.height() - 7)), QColor(255, 255, 192));
}

TEST_P(Buttons, ShowTheTooltipWhenHovered)
{
    auto& button = child<QPushButton>(form, GetParam().name);
    form.show();
    const QPoint inside = button.rect().center();
    QHelpEvent hover(QEvent::ToolTip, inside, button.mapToGlobal(inside));
    QApplication::sendEvent(&button, &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("   ---  Bye  ---   "));
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Form1, Buttons,
    testing::Values(ButtonCase{"Command3", "クリア"}, ButtonCase{"Command1", "終 了"}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// ---- Fonts of the panel and the list

class FixedPitch : public Form1Test, public testing::WithParamInterface<const char*> {};

// What lets columns of spaces line up: every half-width character one cell, every
// full-width character exactly two, in the font actually drawn.
TEST_P(FixedPitch, FullWidthIsExactlyTwiceHalfWidth)
{
    const QWidget& control = child(form, GetParam());
    const QFontInfo info(control.font());
    EXPECT_TRUE(ui::families(ui::Face::MsGothic).contains(info.family())) << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), 21);

    const QFontMetricsF metrics(control.font());
    const qreal cell = metrics.horizontalAdvance(QLatin1Char(' '));
    EXPECT_GT(cell, 0);
    for (int c = 0x20; c < 0x7F; ++c)
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QChar(c)), cell) << "half-width U+" << std::hex << c;
    for (const QChar c : QStringLiteral("ｱｲｳｴｵﾟ"))
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(c), cell) << "half-width kana U+" << std::hex << int(c.unicode());
    for (const QChar c : QStringLiteral("元素名水ヘリウムネオンぁ　０Ａ（），・ー"))
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(c), 2 * cell) << "full-width U+" << std::hex << int(c.unicode());
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QStringLiteral("     水素           H")), 21 * cell)
        << "a run of text advances by its cells";
}

INSTANTIATE_TEST_SUITE_P(Form1, FixedPitch, testing::Values("Picture1", "File1"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// ---- Keyboard

class Form1Shown : public Form1Test {
protected:
    void SetUp() override
    {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

TEST_F(Form1Shown, StartsWithTheFocusInTheFileList)
{
    EXPECT_EQ(QApplication::focusWidget(), &form.file1());
}

TEST_F(Form1Shown, TabFollowsTheTabIndices)
{
    const char* order[] = {"Picture1", "Command1", "Picture2", "Command3", "File1", "Picture1"};
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), next);
    }
}

TEST_F(Form1Shown, LabelsAndTheFrameNeverTakeTheFocus)
{
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(widget) && widget->objectName() != QStringLiteral("Picture2")) {
            EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << widget->objectName().toStdString();
        }
    }
    EXPECT_EQ(child(form, "Shape1").focusPolicy(), Qt::NoFocus);
}

// ---- Failure message

TEST(Failure, NamesTheFailureAndSaysTheProgramEnds)
{
    const core::Error error("データファイル「Valmoren/2-ヘリウム」を開けません（No such file or directory）");
    const auto box = ui::makeFailureBox(&error);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("  Valmoren table"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_TRUE(box->text().contains(QString::fromUtf8(error.what())));
    EXPECT_TRUE(box->text().contains(QStringLiteral("終了")));
}

TEST(Failure, NamesAnUnexpectedFailureToo)
{
    const std::bad_alloc error;
    EXPECT_TRUE(ui::failureText(&error).contains(QString::fromUtf8(error.what())));
    EXPECT_FALSE(ui::failureText(nullptr).isEmpty());
}

} // namespace
