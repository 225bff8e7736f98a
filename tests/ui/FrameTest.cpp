// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"

#include "ui/Form1.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// A size or a state forced on the shown window from outside is undone.
class ForcedFrame : public testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    bool backToItsSize() const
    {
        return QTest::qWaitFor([this] {
            return form.size() == QSize(1235, 633)
                   && !(form.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
        });
    }

    fixture::RecordingApplication application;
    ui::Form1 form{application};
};

TEST_F(ForcedFrame, AResizeDoesNotStick)
{
    form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); // as a window manager ignoring the hints would
    form.resize(1400, 800);
    EXPECT_TRUE(backToItsSize()) << form.width() << "x" << form.height();
}

TEST_F(ForcedFrame, FullScreenDoesNotStick)
{
    form.setWindowState(Qt::WindowFullScreen);
    EXPECT_TRUE(backToItsSize()) << form.width() << "x" << form.height() << " state " << int(form.windowState());
}

TEST_F(ForcedFrame, MaximiseDoesNotStick)
{
    form.setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(backToItsSize()) << form.width() << "x" << form.height() << " state " << int(form.windowState());
}

} // namespace
