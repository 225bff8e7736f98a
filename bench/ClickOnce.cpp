// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One click on a typical table of 12 lines through the real window (offscreen), for
// callgrind: only the click is counted, once the window is up and has shown the table
// once (fonts loaded). Two parts are dumped: the Click handler, then the painting.
//
//   valgrind --tool=callgrind --collect-atstart=no bench_click_once
#include "Window.h"

#include <valgrind/callgrind.h>

int main(int argc, char** argv)
{
    bench::useOffscreenPlatform();
    QApplication application(argc, argv);
    bench::Window window(bench::typicalTable());
    window.click();
    window.settle();

    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    window.click();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("click");
    CALLGRIND_TOGGLE_COLLECT;
    window.settle();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("paint");
    return 0;
}
