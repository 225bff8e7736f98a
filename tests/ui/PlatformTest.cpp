// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Platform.h"
#include "ui/WindowHints.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ChoiceCase {
    const char* name;
    ui::Session session;
    bool x11Opens;
    bool waylandAnswers;
    ui::WindowSystem expected;
};

// Which displays can be reached, for the case being run.
const ChoiceCase* g_case = nullptr;
bool reachableInCase(ui::WindowSystem system, const ui::Session& /*session*/)
{
    return system == ui::WindowSystem::X11 ? g_case->x11Opens : g_case->waylandAnswers;
}

class WindowSystemChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(WindowSystemChoice, FollowsTheSession)
{
    g_case = &GetParam();
    EXPECT_EQ(ui::chooseWindowSystem(GetParam().session, reachableInCase), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, WindowSystemChoice,
    testing::Values(
        ChoiceCase{"x11_session", {{}, ":0", {}}, true, false, ui::WindowSystem::X11},
        ChoiceCase{"wayland_with_xwayland_runs_on_x11", {{}, ":0", "wayland-0"}, true, true, ui::WindowSystem::X11},
        ChoiceCase{"wayland_alone_runs_natively", {{}, {}, "wayland-0"}, false, true, ui::WindowSystem::Wayland},
        ChoiceCase{
            "xwayland_gone_falls_back_to_wayland", {{}, ":0", "wayland-0"}, false, true, ui::WindowSystem::Wayland},
        ChoiceCase{
            "the_users_platform_wins", {"wayland", ":0", "wayland-0"}, true, true, ui::WindowSystem::AsTheUserSet},
        ChoiceCase{"no_display_at_all", {{}, {}, {}}, false, false, ui::WindowSystem::None},
        ChoiceCase{"a_display_that_does_not_open", {{}, ":9", {}}, false, false, ui::WindowSystem::None},
        ChoiceCase{"a_compositor_that_does_not_answer", {{}, {}, "wayland-9"}, false, false, ui::WindowSystem::None}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(Platform, TheNoDisplayMessageIsOneLineInJapaneseAndEnglish)
{
    const std::string message = ui::kNoDisplayMessage;
    EXPECT_EQ(message.rfind("表示できる画面がありません", 0), 0u);
    EXPECT_NE(message.find("No display"), std::string::npos);
    EXPECT_EQ(message.find('\n'), message.size() - 1);
}

struct SwitcherCase {
    const char* name;
    const char* currentDesktop;
    const char* windowManager;
    bool skips;
};

class Switcher : public testing::TestWithParam<SwitcherCase> {};

TEST_P(Switcher, LeavesOutTaskbarlessWindowsOnlyOnGnome)
{
    EXPECT_EQ(ui::switcherSkipsTaskbarless(GetParam().currentDesktop, GetParam().windowManager), GetParam().skips);
}

INSTANTIATE_TEST_SUITE_P(
    WindowHints, Switcher,
    testing::Values(SwitcherCase{"gnome", "GNOME", "", true}, SwitcherCase{"ubuntu_gnome", "ubuntu:GNOME", "", true},
                    SwitcherCase{"gnome_classic", "GNOME-Classic:GNOME", "", true},
                    SwitcherCase{"gnome_shell_by_name", "", "GNOME Shell", true},
                    SwitcherCase{"mutter_by_name", "", "Mutter", true}, SwitcherCase{"icewm", "", "IceWM", false},
                    SwitcherCase{"kde", "KDE", "KWin", false}, SwitcherCase{"xfce", "XFCE", "Xfwm4", false},
                    SwitcherCase{"cinnamon_muffin", "X-Cinnamon", "Mutter (Muffin)", false},
                    SwitcherCase{"unity_not_gnome_flashback", "Unity", "", false}),
    [](const testing::TestParamInfo<SwitcherCase>& info) { return std::string(info.param.name); });

} // namespace
