// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Data folders on POSIX systems only: symbolic links, fifos and sockets, names hidden by a
// leading dot, names that are bytes in no encoding, permissions checked as another user,
// and a working directory renamed while it is in use (Windows refuses that).
#include "Reading.h"
#include "TempDir.h"

#include "core/DataFile.h"
#include "core/DataFolder.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using fixture::errorOf;
using fixture::Names;
using fixture::shownNames;

TEST(DataFolder, LeavesOutWhatIsNotADataFile)
{
    fixture::TempDir dir;
    dir.write("1-水素", "x");
    dir.write(".hidden", "x");
    dir.write("sub/inside", "x");
    fs::create_symlink("1-水素", dir.path() / "2-link-to-file");
    fs::create_symlink("nowhere", dir.path() / "3-broken-link");
    fs::create_symlink("sub", dir.path() / "4-link-to-folder");
    fs::create_symlink("8-loop", dir.path() / "8-loop");
    fs::create_symlink("1-水素/inside", dir.path() / "9-link-through-a-file");
    fs::create_symlink("/dev/zero", dir.path() / "5-link-to-device");
    ASSERT_EQ(mkfifo((dir.path() / "6-fifo").c_str(), 0644), 0);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", (dir.path() / "7-socket").c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    EXPECT_EQ(shownNames(core::DataFolder(dir.path().string())), (Names{"1-水素", "2-link-to-file"}));
    close(fd);
}

TEST(DataFolder, ShiftJisNameIsShownDecodedAndKeepsItsBytes)
{
    fixture::TempDir dir;
    const std::string sjisName = "79-\x8B\xE0"; // 79-金 as a Windows archive stores it
    dir.write(sjisName, "x");
    const auto entries = core::DataFolder(dir.path().string()).listFiles();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].displayName, "79-金");
    EXPECT_EQ(entries[0].name, sjisName);
}

// The working directory renamed and a new one made under its old name while the program
// runs: the list stays with the folder a data file's relative path opens, not the new one.
TEST(DataFolder, RelativeNameFollowsTheWorkingDirectoryAsAFileOpenDoes)
{
    fixture::TempDir dir;
    dir.write("work/Valmoren/8-酸素", "x");
    fixture::WorkingDirectory cwd(dir.path() / "work");
    const core::DataFolder folder("Valmoren");
    fs::rename(dir.path() / "work", dir.path() / "work-old");
    dir.write("work/Valmoren/9-フッ素", "x");

    EXPECT_EQ(folder.name(), "Valmoren");
    EXPECT_EQ(shownNames(folder), (Names{"8-酸素"}));
    core::DataFile file;
    EXPECT_NO_THROW(file.open("Valmoren/8-酸素"));
    file.close();
}

// A link into a folder this user may not enter cannot be opened either: it is left out,
// and the files beside it are still offered.
TEST(DataFolder, LeavesOutALinkIntoAFolderThatCannotBeEntered)
{
    fixture::TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    dir.write("Valmoren/1-水素", "x");
    dir.write("closed/2-ヘリウム", "x");
    fs::create_symlink(dir.path() / "closed/2-ヘリウム", dir.path() / "Valmoren/9-link");
    fs::permissions(dir.path() / "closed", fs::perms::none);
    const int result = fixture::runUnprivileged(
        [&] { return shownNames(core::DataFolder((dir.path() / "Valmoren").string())) == Names{"1-水素"} ? 0 : 1; });
    fs::permissions(dir.path() / "closed", fs::perms::owner_all);
    EXPECT_EQ(result, 0);
}

// Names that differ only in bytes that are no character differ in the list too.
TEST(DataFolder, NamesThatDifferInInvalidBytesAreShownApart)
{
    fixture::TempDir dir;
    dir.write("1-bad\xFEx", "x");
    dir.write("1-bad\xFFx", "x");
    EXPECT_EQ(shownNames(core::DataFolder(dir.path().string())), (Names{"1-bad<FE>x", "1-bad<FF>x"}));
}

TEST(DataFolderErrors, UnreadableFolder)
{
    fixture::TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    dir.write("Valmoren/1-水素", "x");
    fs::permissions(dir.path() / "Valmoren", fs::perms::owner_exec);
    const int result = fixture::runUnprivileged([&] {
        const std::string message = errorOf(core::DataFolder((dir.path() / "Valmoren").string()));
        return message.find("Valmoren」を読めません（アクセスする権限がありません）") != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

// The folder can be listed but not searched (r-- for a user who does not own it): every
// entry fails to be looked at, and that is the folder's failure, not an empty list.
TEST(DataFolderErrors, FolderListableButNotSearchable)
{
    fixture::TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    for (const char* name : {"1-水素", "2-ヘリウム", "3-リチウム"})
        dir.write(std::string("Valmoren/") + name, "x");
    fs::permissions(dir.path() / "Valmoren", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const int result = fixture::runUnprivileged([&] {
        const std::string message = errorOf(core::DataFolder((dir.path() / "Valmoren").string()));
        return message.find("データフォルダ「" + (dir.path() / "Valmoren").string()
                            + "」を読めません（アクセスする権限がありません）")
               == std::string::npos;
    });
    EXPECT_EQ(result, 0);
}

// An entry that cannot be looked at for any other reason is named with the reason.
TEST(DataFolderErrors, EntryThatCannotBeLookedAtNamesTheFile)
{
    fixture::TempDir dir;
    dir.write("1-水素", "x");
    fs::create_symlink(std::string(300, 'n'), dir.path() / "2-name-too-long");
    const std::string message = errorOf(core::DataFolder(dir.path().string()));
    EXPECT_NE(message.find("データファイル「" + dir.path().string()
                           + "/2-name-too-long」を調べられません（名前が長すぎます）"),
              std::string::npos)
        << message;
}

} // namespace
