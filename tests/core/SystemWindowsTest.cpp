// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Data folders and files on Windows, where the POSIX tests' fifos, devices and dot-names
// have their counterparts: hidden and system attributes, device names (NUL, CON), named
// pipes, names stored in UTF-16, and Windows' own words for a failure.
#include "Reading.h"
#include "TempDir.h"

#include "core/DataFile.h"
#include "core/DataFolder.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using Names = std::vector<std::string>;
using fixture::errorOf;

Names shownNames(const core::DataFolder& folder)
{
    Names names;
    for (const core::FileEntry& entry : folder.listFiles())
        names.push_back(entry.displayName);
    return names;
}

// A file made by Windows' own wide-character call, so that its name is what Windows
// stores, not what the program would make of UTF-8.
bool makeFile(const std::wstring& path, const char* bytes, DWORD attributes = FILE_ATTRIBUTE_NORMAL)
{
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes, static_cast<DWORD>(std::strlen(bytes)), &written, nullptr);
    CloseHandle(file);
    return ok && (attributes == FILE_ATTRIBUTE_NORMAL || SetFileAttributesW(path.c_str(), attributes));
}

TEST(WindowsFolder, LeavesOutHiddenAndSystemFilesAndFolders)
{
    fixture::TempDir dir;
    const std::wstring folder = dir.path().wstring() + L"\\";
    ASSERT_TRUE(makeFile(folder + L"1-\u6C34\u7D20", "x"));
    ASSERT_TRUE(makeFile(folder + L"2-hidden", "x", FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(makeFile(folder + L"3-system", "x", FILE_ATTRIBUTE_SYSTEM));
    ASSERT_TRUE(makeFile(folder + L"4-hidden-system", "x", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    ASSERT_TRUE(makeFile(folder + L"5-read-only", "x", FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(makeFile(folder + L"6-archive", "x", FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_TRUE(CreateDirectoryW((folder + L"7-folder").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((folder + L"8-hidden-folder").c_str(), nullptr));
    ASSERT_TRUE(SetFileAttributesW((folder + L"8-hidden-folder").c_str(), FILE_ATTRIBUTE_HIDDEN));

    EXPECT_EQ(shownNames(core::DataFolder(fixture::utf8(dir.path()))), (Names{"1-水素", "5-read-only", "6-archive"}));
    SetFileAttributesW((folder + L"5-read-only").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Names as Windows stores them, in UTF-16, are UTF-8 in the list and open again from it:
// Japanese, half-width kana, a character beyond the BMP (a surrogate pair).
TEST(WindowsFolder, NamesRoundTripThroughUtf16)
{
    fixture::TempDir dir;
    const std::wstring folder = dir.path().wstring() + L"\\";
    ASSERT_TRUE(makeFile(folder + L"26-\u9244", "26\r\n"));
    ASSERT_TRUE(makeFile(folder + L"19-\uFF76\uFF98\uFF73\uFF91", "19\r\n"));
    ASSERT_TRUE(makeFile(folder + L"0-\U0001F30D", "0\r\n"));

    const auto entries = core::DataFolder(fixture::utf8(dir.path())).listFiles();
    Names shown;
    for (const core::FileEntry& entry : entries) {
        shown.push_back(entry.displayName);
        EXPECT_EQ(entry.name, entry.displayName);
        const fixture::Lines lines = fixture::readAll(fixture::utf8(dir.path()) + "/" + entry.name);
        EXPECT_EQ(lines, fixture::Lines{entry.name.substr(0, entry.name.find('-'))}) << entry.displayName;
    }
    EXPECT_EQ(shown, (Names{"0-\U0001F30D", "19-ｶﾘｳﾑ", "26-鉄"}));
}

struct DeviceCase {
    const char* name;
    std::string path; // inside the scratch folder, or on its own
    const char* reason;
};

void PrintTo(const DeviceCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowsDevice : public testing::TestWithParam<DeviceCase> {};

// A device name, wherever it stands, names the device, never a table.
TEST_P(WindowsDevice, IsNotOpenedAsATable)
{
    fixture::TempDir dir;
    const std::string& path = GetParam().path;
    const std::string message = errorOf(path.starts_with("/") ? fixture::utf8(dir.path()) + path : path);
    EXPECT_NE(message.find("」を開けません（" + std::string(GetParam().reason)), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowsDevice,
                         testing::Values(DeviceCase{"Nul", "NUL", "通常のファイルではありません"},
                                         DeviceCase{"NulInAFolder", "/NUL", "通常のファイルではありません"},
                                         DeviceCase{"Console", "CON", ""}, DeviceCase{"ConsoleInput", "CONIN$", ""}),
                         [](const testing::TestParamInfo<DeviceCase>& info) { return info.param.name; });

// A named pipe, Windows' fifo, is refused before anything is read, so nothing waits for
// a writer that never writes.
TEST(WindowsPipe, IsRefusedWithoutBlocking)
{
    const std::wstring name = L"\\\\.\\pipe\\valmoren-test-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE server =
        CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const std::string message =
        errorOf(std::string("\\\\.\\pipe\\valmoren-test-") + std::to_string(GetCurrentProcessId()));
    CloseHandle(server);
    EXPECT_NE(message.find("」を開けません（通常のファイルではありません）"), std::string::npos) << message;
}

// A failure the program has no words of its own for is worded by Windows, in the
// language of the user's Windows, inside the message's brackets without its line end.
TEST(WindowsReason, OtherFailuresAreWindowsOwnWords)
{
    fixture::TempDir dir;
    const std::string folder = fixture::utf8(dir.path()) + "\\a<b";
    std::string message;
    try {
        core::DataFolder(folder).listFiles();
    } catch (const core::Error& error) {
        message = error.what();
    }
    const std::string start = "データフォルダ「" + folder + "」を読めません（";
    ASSERT_TRUE(message.starts_with(start)) << message;
    ASSERT_TRUE(message.ends_with("）")) << message;
    const std::string reason = message.substr(start.size(), message.size() - start.size() - std::string("）").size());
    EXPECT_GT(reason.size(), 10u) << message;
    EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << message;
    EXPECT_FALSE(reason.ends_with(".")) << message;
    EXPECT_FALSE(reason.starts_with("Windows のエラー")) << message;
}

// The reasons a user meets most are the program's own words, as on every system.
TEST(WindowsReason, CommonFailuresAreTheProgramsOwnWords)
{
    fixture::TempDir dir;
    dir.write("file", "x");
    EXPECT_NE(errorOf(dir.path() / "missing").find("（ファイルまたはフォルダがありません）"), std::string::npos);
    EXPECT_NE(errorOf(fixture::utf8(dir.path()) + "/no-folder/file").find("（ファイルまたはフォルダがありません）"),
              std::string::npos);
    EXPECT_NE(errorOf(dir.path()).find("（フォルダです）"), std::string::npos);
}

} // namespace
